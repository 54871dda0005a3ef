/*
 * Keeps the six progress sections in memory, loads them on first use and writes each to its own
 * file. An accessor goes through Access to Init, which loads the sections in order; Load installs
 * a file that passes its checks, or hands over to Recover, which tries the backups and finally
 * creates a new section. Save turns a section into JSON and reports the outcome to SaveHealth. All
 * of this shares one UserDataState, where an empty pointer means the section is not loaded yet. A
 * reference to a section ends when that section is loaded again, created anew or reset.
 */
#include "dunvarra/common/UserData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "dunvarra/Config.h"
#include "dunvarra/common/SaveHealth.h"
#include "dunvarra/common/UserDataJson.h"
#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Common {

namespace {
using Kelvaro::Core::FileSaveUtil;
using Kelvaro::Core::SaveGenerations;
using Type = UserData::E_UserDataType;

struct UserDataState {
    std::unique_ptr<UserData_Currency> _currency;
    std::unique_ptr<UserData_Battle> _battle;
    std::unique_ptr<UserData_Upgrade> _upgrade;
    std::unique_ptr<UserData_Weapon> _weapon;
    std::unique_ptr<UserData_Summon> _summon;
    std::unique_ptr<UserData_Option> _option;
    Engine::BigInt _totalPower;
    // Tells a power that was computed apart from the start value of _totalPower, which could equal
    // a real result.
    bool _totalPowerKnown = false;
    UserData::MyBigIntEvent OnChangedTotalPower;
    UserData::MyBigIntEvent OnChangedGoldEvent;
    UserData::MyBigIntEvent OnChangedGemEvent;
    UserData::MyBigIntEvent OnChangedExpEvent;
    UserData::MyIntEvent OnChangedLevelEvent;
    bool LOG = false;
    bool Initialized = false;
    std::int64_t _lastSeenAtLoad = 0;
};

UserDataState& State() {
    // Built on the first call, so code that runs during static initialisation can use it whatever
    // order the source files are initialised in.
    static UserDataState state;
    return state;
}

const Engine::FacadeReset::Registrar userDataReset{"UserData", Engine::FacadeReset::GameOrder,
                                                   [] { UserData::Reset(); }};

// These overloads map a section type to its slot at compile time. The pointer argument only
// selects the overload; it is null and must never be dereferenced.
std::unique_ptr<UserData_Currency>& Slot(const UserData_Currency*) {
    return State()._currency;
}
std::unique_ptr<UserData_Battle>& Slot(const UserData_Battle*) {
    return State()._battle;
}
std::unique_ptr<UserData_Upgrade>& Slot(const UserData_Upgrade*) {
    return State()._upgrade;
}
std::unique_ptr<UserData_Weapon>& Slot(const UserData_Weapon*) {
    return State()._weapon;
}
std::unique_ptr<UserData_Summon>& Slot(const UserData_Summon*) {
    return State()._summon;
}
std::unique_ptr<UserData_Option>& Slot(const UserData_Option*) {
    return State()._option;
}

template <typename Section>
std::unique_ptr<Section>& SlotOf() {
    return Slot(static_cast<const Section*>(nullptr));
}

// Calls `action` with a null pointer of the section type that `type` names.
template <typename Action>
decltype(auto) WithSection(Type type, Action&& action) {
    // The return type is deduced, so `action` must return the same type for every section. Option
    // is handled after the switch, which gives the function a result on every path.
    switch (type) {
        case Type::Currency:
            return action(static_cast<UserData_Currency*>(nullptr));
        case Type::Battle:
            return action(static_cast<UserData_Battle*>(nullptr));
        case Type::Upgrade:
            return action(static_cast<UserData_Upgrade*>(nullptr));
        case Type::Weapon:
            return action(static_cast<UserData_Weapon*>(nullptr));
        case Type::Summon:
            return action(static_cast<UserData_Summon*>(nullptr));
        case Type::Option:
            break;
    }
    return action(static_cast<UserData_Option*>(nullptr));
}

std::string FileName(Type type) {
    return std::string(UserData::FILE_NAME_PREFIX) + std::string(UserData::SectionName(type));
}

// A missing section is read from its file before it is made anew: making one first (as a section
// that another one's defaults reach would be) would write defaults over a file not yet loaded.
template <typename Section>
Section& Access(Type type) {
    // Init loads everything but returns at once when Currency is already in place. That happens
    // while a later section is being loaded and reaches for one whose turn has not come; the
    // second test then loads just that one. Load fills the slot in every case, from the file, a
    // backup or defaults, so the dereference holds.
    if (!SlotOf<Section>()) UserData::Init();
    if (!SlotOf<Section>()) UserData::Load(type);
    return *SlotOf<Section>();
}

// The new section is in place before its values are assigned, so that listeners of the setters'
// events that reach for it find it.
template <typename Section>
bool Install(const std::string& text) {
    const std::optional<Engine::JsonValue> root = Engine::JsonValue::Parse(text);
    // Both checks come before the slot is touched, so text that does not parse or does not fit
    // leaves the present section as it was.
    if (!root || !UserDataJson::CanRead<Section>(*root)) return false;
    std::unique_ptr<Section>& slot = SlotOf<Section>();
    slot = std::make_unique<Section>();
    UserDataJson::Apply(*root, *slot);
    return true;
}

bool Install(Type type, const std::string& text) {
    // Turns the runtime `type` into the template argument: the lambda reads the section type off
    // its null pointer parameter.
    return WithSection(
        type, [&](auto* section) { return Install<std::remove_pointer_t<decltype(section)>>(text); });
}

// The newest generation that reads as the section is loaded and written back as the file.
enum class Restored { Yes, NoGoodBackup, NoBackup };

// Tries the backups in turn until one is usable and installs. `damaged` affects just the log
// level: replacing a damaged file is logged as an error, replacing a lost one as a warning.
Restored RestoreFromBackup(Type type, const std::string& fileName, bool damaged) {
    const auto backups = SaveGenerations::Generations(SaveGenerations::BackupFolder(), fileName);
    for (const auto& backup : backups) {
        const SaveGenerations::Checked checked = SaveGenerations::Read(backup);
        if (checked.digest == Kelvaro::Core::SaveDigest::Check::Mismatch)
            Engine::Log::Warning(fmt::format(
                "Saves: the backup '{}' does not match its digest record; skipped", backup.string()));
        const FileSaveUtil::ReadResult& read = checked.read;
        if (!checked.Usable() || !Install(type, read.text)) continue;
        const std::string message = fmt::format("Saves: the {} section was restored from the backup '{}'",
                                                UserData::SectionName(type), backup.string());
        damaged ? Engine::Log::Error(message) : Engine::Log::Warning(message);
        // Written under the section's normal file name, so that the next load finds it there
        // without going through the backups.
        SaveGenerations::Save(fileName, read.text);
        return Restored::Yes;
    }
    // The two failures are kept apart for Recover: backups that exist but cannot be used show that
    // there was progress to lose, while none at all may just be a first start.
    return backups.empty() ? Restored::NoBackup : Restored::NoGoodBackup;
}

// A missing file with no backup is a new install's, and starts anew silently; anything else is
// logged.
enum class Found { Missing, Unreadable, DigestMismatch };

void Recover(Type type, const std::string& fileName, Found found) {
    const bool damaged = found != Found::Missing;
    if (damaged) {
        // Must happen before the restore, which writes to the same file name and would otherwise
        // replace the damaged file instead of keeping it.
        const auto aside = SaveGenerations::SetAside(fileName);
        Engine::Log::Error(fmt::format(
            "Saves: the {} file '{}' {}{}", UserData::SectionName(type),
            FileSaveUtil::PathOf(fileName, FileSaveUtil::Encoded).string(),
            found == Found::DigestMismatch ? "does not match its digest record" : "cannot be read",
            aside ? fmt::format("; moved it to '{}'", aside->string()) : ""));
    }
    const Restored restored = RestoreFromBackup(type, fileName, damaged);
    if (restored == Restored::Yes) return;
    // Silent in one case alone: the file is missing and there are no backups. A missing file with
    // unusable backups is still logged.
    if (damaged || restored == Restored::NoGoodBackup)
        Engine::Log::Error(fmt::format("Saves: the {} section has no good backup; it starts anew",
                                       UserData::SectionName(type)));
    UserData::CreateNewSaveData(type);
}

template <typename Section>
Section& Fresh() {
    std::unique_ptr<Section>& slot = SlotOf<Section>();
    // Destroys the section held before, so references obtained from it earlier are no longer
    // valid.
    slot = std::make_unique<Section>();
    return *slot;
}

// An empty text stands for a free slot. The list is only ever lengthened: with a configured count
// of 4, a list of 1 gains three empty texts, and a list of 5 stays as it is.
void AddEmptySlots(std::vector<std::string>& equipList, std::string_view maxCountKey) {
    const int slots = Kelvaro::Statics::RemoteConfig::GetIntInRange(maxCountKey);
    while (static_cast<int>(equipList.size()) < slots)
        equipList.emplace_back();
}
}  // namespace

// The result is also part of the file name ("ud_" + "Battle"), so changing a text here makes the
// game look for a different file and miss the existing save.
std::string_view UserData::SectionName(E_UserDataType type) {
    switch (type) {
        case Type::Currency:
            return "Currency";
        case Type::Battle:
            return "Battle";
        case Type::Upgrade:
            return "Upgrade";
        case Type::Weapon:
            return "Weapon";
        case Type::Summon:
            return "Summon";
        case Type::Option:
            return "Option";
    }
    return "Option";
}

// The event objects live in the shared state. Reset assigns over them in place, so these
// references stay valid but the listeners are gone.
UserData::MyBigIntEvent& UserData::OnChangedTotalPower() {
    return State().OnChangedTotalPower;
}
UserData::MyBigIntEvent& UserData::OnChangedGoldEvent() {
    return State().OnChangedGoldEvent;
}
UserData::MyBigIntEvent& UserData::OnChangedGemEvent() {
    return State().OnChangedGemEvent;
}
UserData::MyBigIntEvent& UserData::OnChangedExpEvent() {
    return State().OnChangedExpEvent;
}
UserData::MyIntEvent& UserData::OnChangedLevelEvent() {
    return State().OnChangedLevelEvent;
}

bool UserData::LOG() {
    return State().LOG;
}
void UserData::SetLOG(bool value) {
    State().LOG = value;
}
bool UserData::Initialized() {
    return State().Initialized;
}

// Each accessor must pair a section type with its own enum value: with a wrong pair, Access would
// load another section's file and then dereference an empty slot.
UserData_Currency& UserData::Currency() {
    return Access<UserData_Currency>(Type::Currency);
}
UserData_Battle& UserData::Battle() {
    return Access<UserData_Battle>(Type::Battle);
}
UserData_Upgrade& UserData::Upgrade() {
    return Access<UserData_Upgrade>(Type::Upgrade);
}
UserData_Weapon& UserData::Weapon() {
    return Access<UserData_Weapon>(Type::Weapon);
}
UserData_Summon& UserData::Summon() {
    return Access<UserData_Summon>(Type::Summon);
}
UserData_Option& UserData::Option() {
    return Access<UserData_Option>(Type::Option);
}

void UserData::Init() {
    // Currency is tested because it is loaded first. Initialized would not do, as it is still
    // false during LoadAll, and an accessor used by a later section's load would start the whole
    // loading over.
    if (State()._currency) return;
    // Writes of a run that was killed between creating a temporary and renaming it leave it behind.
    Engine::Files::RemoveStaleTemporaries(Engine::Application::PersistentDataPath());
    Engine::Files::RemoveStaleTemporaries(SaveGenerations::BackupFolder());
    LoadAll();
    // Set after the last section, so listeners called during loading still see false.
    State().Initialized = true;
}

void UserData::LoadAll() {
    for (const Type type : AllTypes)
        Load(type);
}

void UserData::Load(E_UserDataType type) {
    const std::string fileName = FileName(type);
    const SaveGenerations::Checked checked =
        SaveGenerations::Read(FileSaveUtil::PathOf(fileName, FileSaveUtil::Encoded));
    const FileSaveUtil::ReadResult& read = checked.read;
    if (LOG())
        Engine::Log::Message(fmt::format("<color=#{0}>[Loaded]</color> {1} :{2}", Config::Color_Rare,
                                         SectionName(type), read.text));
    // A file can be usable and still be refused by Install, when its text is not JSON of the
    // section's shape; both cases lead to recovery.
    if (checked.Usable() && Install(type, read.text)) {
        // Marked good after Install has accepted the text, so a file that reads but does not fit
        // the section is never marked.
        SaveGenerations::MarkGood(fileName, read.text, checked.digest);
    } else {
        const bool mismatch = checked.digest == Kelvaro::Core::SaveDigest::Check::Mismatch;
        // The mismatch is tested first. Of the rest, just a file that is absent counts as Missing;
        // one that was read but refused by Install is Unreadable, and is therefore moved aside and
        // logged.
        Recover(type, fileName,
                mismatch                                         ? Found::DigestMismatch
                : read.state == FileSaveUtil::ReadState::Missing ? Found::Missing
                                                                 : Found::Unreadable);
    }
    // Kept apart: the first save of the section writes the time of that save over it.
    if (type == Type::Battle) State()._lastSeenAtLoad = State()._battle ? State()._battle->LastSeen() : 0;
}

void UserData::Save(E_UserDataType type) {
    // Goes through Access, so saving a section that is not in memory first loads it instead of
    // writing defaults over its file.
    const std::string json = WithSection(type, [type](auto* section) {
        return UserDataJson::ToJson(Access<std::remove_pointer_t<decltype(section)>>(type));
    });
    if (LOG())
        Engine::Log::Message(fmt::format("<color=#{0}>[Saved]</color> {1} :{2}", Config::Color_Magic,
                                         SectionName(type), json));
    // Successes are reported too, since that is how SaveHealth learns that a pending section has
    // reached the disk.
    SaveHealth::Record(type, SaveGenerations::Save(FileName(type), json));
}

std::int64_t UserData::LastSeenAtLoad() {
    // The value is captured when Battle is loaded, so loading must come first. After
    // ForgetLastSeenAtLoad this Init does nothing and the 0 stays, until Battle is loaded again.
    Init();
    return State()._lastSeenAtLoad;
}

void UserData::ForgetLastSeenAtLoad() {
    State()._lastSeenAtLoad = 0;
}

void UserData::SaveAll() {
    for (const Type type : AllTypes)
        Save(type);
}

void UserData::CreateNewSaveData(E_UserDataType type) {
    switch (type) {
        case Type::Currency:
            Fresh<UserData_Currency>();
            return;
        case Type::Battle:
            Fresh<UserData_Battle>();
            return;
        case Type::Upgrade:
            Fresh<UserData_Upgrade>();
            return;
        case Type::Weapon:
            // The new section is put in its slot before any card is added. The card operations
            // reach it through the accessor, which on an empty slot would load the file again and
            // could end up back here.
            AddEmptySlots(Fresh<UserData_Weapon>().EquipList(),
                          Kelvaro::Statics::RemoteConfig::WeaponEquipMaxCount);
            // The card comes before the equip call, because a slot takes a card that is owned.
            AddWeaponCard("W_N_RV", 1);
            EquipWeaponAt(0, "W_N_RV");
            return;
        case Type::Summon:
            AddEmptySlots(Fresh<UserData_Summon>().EquipList(),
                          Kelvaro::Statics::RemoteConfig::SummonEquipMaxCount);
            // These cards are owned but not equipped; the slots added above stay empty.
            for (const char* id :
                 {"A_N_IceMage", "A_N_Nightmare", "A_N_Death", "A_N_Icicle", "A_N_AngelMage", "A_S_Death"})
                AddSummonCard(id, 1);
            return;
        case Type::Option:
            Fresh<UserData_Option>();
            return;
    }
}

void UserData::UpdateTotalPower() {
    UserDataState& state = State();
    Engine::BigInt power = ComputeTotalPower();
    // Set before the early return, so that a result equal to the start value also counts as known
    // and TotalPower does not compute it on every call.
    state._totalPowerKnown = true;
    if (power == state._totalPower) return;
    // Stored before the event is raised, so a listener that asks for TotalPower gets the new
    // value.
    state._totalPower = std::move(power);
    state.OnChangedTotalPower.Invoke(state._totalPower);
}

Engine::BigInt UserData::TotalPower() {
    // The first call can therefore raise OnChangedTotalPower before it returns.
    if (!State()._totalPowerKnown) UpdateTotalPower();
    return State()._totalPower;
}

void UserData::Reset() {
    // Drops the sections without saving them, so changes since their last save are lost; the next
    // accessor call loads from disk again.
    State() = UserDataState{};
}

}  // namespace Dunvarra::Common
