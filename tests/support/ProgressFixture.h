#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "dunvarra/common/UserData.h"
#include "engine/Application.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveDigest.h"
#include "kelvaro/core/SaveGenerations.h"
#include "support/LogCapture.h"
#include "support/ProgressTables.h"
#include "support/TempDirectory.h"
#include "support/ToastRecorder.h"

namespace TestSupport {

/// The small tables loaded and an empty save folder; the progress as a fresh install sees it.
class ProgressFixture : public testing::Test {
protected:
    using Type = Dunvarra::Common::UserData::E_UserDataType;

    void SetUp() override {
        LoadProgressTables(_tables.Path(), Tables());
        Engine::Application::SetPersistentDataPath(_saves.Path().string());
    }

    /// The tables this fixture loads; a test fixture may change some.
    virtual std::map<std::string, std::string> Tables() const { return ProgressTableTexts(); }

    /// What a new run of the game sees: only the files are left.
    static void Restart() {
        Dunvarra::Common::UserData::Reset();
        Kelvaro::Core::SaveGenerations::Reset();
    }

    static std::string FileName(Type type) {
        return "ud_" + std::string(Dunvarra::Common::UserData::SectionName(type));
    }
    /// The section file's JSON, decoded; empty when it is missing.
    static std::string Stored(Type type) {
        return Kelvaro::Core::FileSaveUtil::Load(FileName(type), Kelvaro::Core::FileSaveUtil::Encoded);
    }
    /// Writes `json` as the section's file, encoded as the game writes it, as a player edits it on
    /// purpose: without its digest record, so that it loads as it is.
    static void Store(Type type, const std::string& json) {
        Kelvaro::Core::FileSaveUtil::Save(FileName(type), json, Kelvaro::Core::FileSaveUtil::Encoded);
        Kelvaro::Core::SaveDigest::Forget(PathOf(type));
    }
    static std::string PathOf(Type type) {
        return Kelvaro::Core::FileSaveUtil::PathOf(FileName(type), Kelvaro::Core::FileSaveUtil::Encoded)
            .string();
    }

    TempDirectory _tables;
    TempDirectory _saves;
    LogCapture _log;
    ToastRecorder _toasts;
};

}  // namespace TestSupport
