// Writes every sound of the game, as 16-bit mono WAV files, under the folder given on the command
// line (the repository's data/ when refreshing the shipped sounds). The output is the same, byte
// for byte, on every run and every machine, so a test compares it with the committed files.

#include <filesystem>
#include <iostream>
#include <string>

#include "Catalogue.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundsynth <resource folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const SoundSynth::CatalogueEntry& entry : SoundSynth::Catalogue()) {
        const std::filesystem::path file = root / (std::string(entry.path) + ".wav");
        const SoundSynth::Signal signal = entry.make();
        if (!SoundSynth::WriteWav(file, signal)) {
            std::cerr << "soundsynth: cannot write " << file << "\n";
            return 1;
        }
        std::cout << entry.path << ": " << static_cast<double>(signal.size()) / SoundSynth::SampleRate
                  << " s\n";
    }
    return 0;
}
