/*
 * Turns an inspection of the save folder into one JSON object and, for the command line, into an
 * exit status. CheckSave writes an entry for each section while folding their verdicts into one
 * flag. RunSaveCheck applies the folder options and loads the static tables before it calls
 * CheckSave, then prints the result.
 */
#include "app/SaveCheck.h"

#include <cstdio>
#include <memory>

#include "dunvarra/common/SaveInspection.h"
#include "engine/Application.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "kelvaro/statics/DataBase.h"
#include "kelvaro/statics/Helper.h"
#include "kelvaro/statics/Parser.h"

namespace App {

SaveCheckReport CheckSave(const std::filesystem::path& dataDirectory) {
    SaveCheckReport report;
    report.sound = true;
    Engine::JsonWriter json;
    json.BeginObject().Key("dataDir").String(dataDirectory.string()).Key("sections").BeginObject();
    for (const Dunvarra::Common::SectionInspection& section : Dunvarra::Common::InspectSaves(dataDirectory)) {
        // One unsound section settles the verdict for good, but the loop goes on so that later
        // sections are still listed.
        report.sound = report.sound && section.Sound();
        json.Key(Dunvarra::Common::UserData::SectionName(section.type)).BeginObject();
        json.Key("state").String(Dunvarra::Common::ToString(section.state));
        json.Key("file").String(section.file);
        if (!section.backup.empty()) json.Key("backup").String(section.backup);
        json.Key("values");
        // A section without values keeps its key, with null. The cast is needed because both arms
        // of the conditional must be void.
        section.values ? section.values->WriteTo(json) : static_cast<void>(json.Null());
        json.EndObject();
    }
    json.EndObject().Key("sound").Bool(report.sound).EndObject();
    report.json = json.Text();
    return report;
}

int RunSaveCheck(const LaunchOptions& options) {
    if (!options.resourcesDir.empty()) Engine::Resources::SetRoot(options.resourcesDir);
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    Kelvaro::Statics::Helper::Init(std::make_unique<Kelvaro::Statics::Parser>());
    // A failed load does not stop the check; the report is made and printed either way.
    Kelvaro::Statics::Helper::Load([](bool loaded) {
        if (loaded) Kelvaro::Statics::DataBase::SetInitialized();
    });
    const SaveCheckReport report = CheckSave(Engine::Application::ResolvePersistentDataPath());
    // Cleaning keeps the JSON valid: a C1 control becomes its own \u escape.
    std::printf("%s\n", Engine::Log::Cleaned(report.json).c_str());
    return report.sound ? 0 : 1;
}

}  // namespace App
