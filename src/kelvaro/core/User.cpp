/*
 * Holds the player's record in memory, loads it from an encoded file on first access and writes it
 * back as JSON. The accessors reach the record through Loaded, which runs Init first, so callers
 * need no set-up call. Setters change memory and mark the record dirty; the change reaches the
 * file when Save is called, while a newly created record is saved at once. Reading and writing
 * share one field list, VisitFields, which keeps both directions in step. Reset drops the record
 * without saving it, and the next access loads the file again.
 */
#include "kelvaro/core/User.h"

#include <charconv>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/io/JsonValue.h"
#include "engine/io/JsonWriter.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"

namespace Kelvaro::Core {

namespace {
using Engine::JsonValue;

struct UserState {
    // Empty until Init has run. Init returns early once this is set, so the file is not read again
    // before Reset.
    std::optional<UserData> _data;
    // Raised by Store and CreateNew; while it is false, Save returns without touching the file.
    bool _dirty = false;
    // Kept outside UserData, so it is not part of the saved text and using it does not load the
    // file.
    int _lastLoseCoin = 0;
    User::MyIntEvent OnChangedCoinEvent;
    std::function<void()> RefreshNoAds;
};

UserState& State() {
    // Built on first use, so static initializers in other source files can reach it whatever their
    // order. Reset clears the members but keeps this object, so references to the event and to the
    // callback stay valid across a reset.
    static UserState state;
    return state;
}

const std::chrono::system_clock::time_point classStart = std::chrono::system_clock::now();

const Engine::FacadeReset::Registrar userReset{"User", Engine::FacadeReset::GameOrder, [] { User::Reset(); }};

// Every field in declaration order, for writing and reading alike.
template <typename Record, typename Visitor>
void VisitFields(Record& d, Visitor&& visit) {
    // These strings are the keys in the saved file. Renaming one makes existing saves lack that
    // field, which then silently falls back to its default; a new UserData field is neither saved
    // nor loaded until it is listed here. Record is const UserData when writing and plain UserData
    // when reading.
    visit("score", d.score);
    visit("last_ranking", d.last_ranking);
    visit("fb_id", d.fb_id);
    visit("color", d.color);
    visit("skin", d.skin);
    visit("item", d.item);
    visit("coin", d.coin);
    visit("key", d.key);
    visit("stage", d.stage);
    visit("adimpressionCount", d.adimpressionCount);
    visit("rvimpressionCount", d.rvimpressionCount);
    visit("isimpressionCount", d.isimpressionCount);
    visit("nick_name", d.nick_name);
    visit("country", d.country);
    visit("createTime", d.createTime);
    visit("updateTime", d.updateTime);
    visit("banner_total_cnt", d.banner_total_cnt);
    visit("banner_daily_cnt", d.banner_daily_cnt);
    visit("banner_daily_time", d.banner_daily_time);
    visit("skin_piece_cnt", d.skin_piece_cnt);
    visit("skin_unlock", d.skin_unlock);
    visit("skin_find", d.skin_find);
    visit("is_country_unlocked", d.is_country_unlocked);
    visit("is_reward_shown", d.is_reward_shown);
    visit("no_ads", d.no_ads);
    visit("roundCoin", d.roundCoin);
}

struct FieldWriter {
    Engine::JsonWriter& json;
    void operator()(const char* key, int value) const { json.Key(key).Int(value); }
    void operator()(const char* key, bool value) const { json.Key(key).Bool(value); }
    void operator()(const char* key, const std::string& value) const { json.Key(key).String(value); }
    template <typename T>
    void operator()(const char* key, const std::vector<T>& values) const {
        json.Key(key).BeginArray();
        // Copying into T turns an element of a std::vector<bool> into a real bool, so the matching
        // one-argument overload below writes it.
        for (const T value : values)
            (*this)(value);
        json.EndArray();
    }
    void operator()(int value) const { json.Int(value); }
    void operator()(bool value) const { json.Bool(value); }
};

std::optional<int> ReadInt(const JsonValue& value) {
    int number = 0;
    const std::string& text = value.Text();
    if (!value.IsIntegerNumber()) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed and fit an int. 3000000000 sets the range error and gives
    // nullopt instead of a wrapped or clamped number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool Read(const JsonValue& value, int& out) {
    const std::optional<int> number = ReadInt(value);
    if (number) out = *number;
    return number.has_value();
}
bool Read(const JsonValue& value, bool& out) {
    // Assigned before the kind is checked; on a mismatch FromJson discards the whole record, so
    // this value goes no further.
    out = value.BoolValue();
    return value.Is(JsonValue::Kind::Bool);
}
bool Read(const JsonValue& value, std::string& out) {
    out = value.Text();
    return value.Is(JsonValue::Kind::String);
}
template <typename T>
bool Read(const JsonValue& value, std::vector<T>& out) {
    if (!value.Is(JsonValue::Kind::Array)) return false;
    // The saved list replaces the default elements instead of being appended to them.
    out.clear();
    for (const JsonValue& item : value.Items()) {
        // Read needs a reference to a plain T, which std::vector<bool> cannot give for its packed
        // elements, hence the local.
        T element{};
        if (!Read(item, element)) return false;
        out.push_back(element);
    }
    return true;
}

// Fields that the text lacks keep their defaults; a field of the wrong kind fails the whole text.
std::optional<UserData> FromJson(const std::string& text) {
    const std::optional<JsonValue> root = JsonValue::Parse(text);
    if (!root || !root->Is(JsonValue::Kind::Object)) return std::nullopt;
    UserData data;
    bool ok = true;
    VisitFields(data, [&](const char* key, auto& field) {
        // After the first failure the && skips Read for the remaining fields. With {"coin": 5,
        // "stage": "2"} coin is read, stage fails as a string, and the result is nullopt, not a
        // half-filled record.
        if (const JsonValue* value = root->Find(key)) ok = ok && Read(*value, field);
    });
    if (!ok) return std::nullopt;
    // StoreSlot ignores ids outside the list, so an empty banner list could not record any count.
    // A list that already has elements keeps its length.
    for (std::vector<int>* banner : {&data.banner_total_cnt, &data.banner_daily_cnt, &data.banner_daily_time})
        if (banner->empty()) banner->assign(UserData::BannerSlots, 0);
    return data;
}

UserData& Loaded() {
    // Init leaves _data set on each of its paths, by FromJson or by CreateNew, so the dereference
    // below is valid. The reference lasts until Reset.
    User::Init();
    return *State()._data;
}

template <typename T>
void Store(T& field, T value) {
    // T is deduced from both parameters, so the string setters convert their string_view to
    // std::string first. The caller's Loaded() argument has run by now; a first load that creates
    // and saves a record therefore cannot clear the flag set here. Storing an equal value also
    // marks the record dirty.
    field = std::move(value);
    State()._dirty = true;
}

int ReadSlot(const std::vector<int>& slots, int id) {
    // The range is tested before the cast, as a negative id would become a huge index. With three
    // slots, ids -1 and 3 both give 0.
    return id >= 0 && id < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(id)] : 0;
}

void StoreSlot(std::vector<int>& slots, int id, int value) {
    // An unknown id is dropped: the list does not grow and the record is not marked dirty.
    if (id < 0 || id >= static_cast<int>(slots.size())) return;
    Store(slots[static_cast<std::size_t>(id)], value);
}

void CreateNew() {
    UserState& state = State();
    state._data.emplace();
    state._data->createTime = User::FormatTime(std::chrono::system_clock::now());
    state._dirty = true;
    // Save works on State() directly and not through Loaded, so calling it from within Init does
    // not start another load.
    User::Save();
}
}  // namespace

void User::Init() {
    UserState& state = State();
    if (state._data) return;
    const FileSaveUtil::ReadResult read = FileSaveUtil::Read(FileName, FileSaveUtil::Encoded);
    // An empty text counts as unusable, just like one that FromJson rejects.
    if (read.state == FileSaveUtil::ReadState::Read && !read.text.empty()) state._data = FromJson(read.text);
    if (state._data) return;
    // A missing file is the normal first start and needs no moving. Anything else has to be moved
    // before CreateNew, which writes under the same name.
    if (read.state != FileSaveUtil::ReadState::Missing) SaveGenerations::SetAside(FileName);
    CreateNew();
}

void User::Save() {
    UserState& state = State();
    if (!state._dirty || !state._data) return;
    // Stamped before ToJson runs, so the saved text carries the time of this save.
    state._data->updateTime = FormatTime(std::chrono::system_clock::now());
    FileSaveUtil::Save(FileName, ToJson(*state._data), true, true);
    state._dirty = false;
}

const UserData& User::Data() {
    return Loaded();
}

User::MyIntEvent& User::OnChangedCoinEvent() {
    return State().OnChangedCoinEvent;
}

std::function<void()>& User::RefreshNoAds() {
    return State().RefreshNoAds;
}

std::chrono::system_clock::time_point User::LastAdTime() {
    return classStart;
}

// clang-format off
int User::Stage() { return Loaded().stage; }
void User::SetStage(int value) { Store(Loaded().stage, value); }
int User::AdImpressionCount() { return Loaded().adimpressionCount; }
void User::SetAdImpressionCount(int value) { Store(Loaded().adimpressionCount, value); }
int User::RvImpressionCount() { return Loaded().rvimpressionCount; }
void User::SetRvImpressionCount(int value) { Store(Loaded().rvimpressionCount, value); }
int User::IsImpressionCount() { return Loaded().isimpressionCount; }
void User::SetIsImpressionCount(int value) { Store(Loaded().isimpressionCount, value); }
int User::Coin() { return Loaded().coin; }
int User::RoundCoin() { return Loaded().roundCoin; }
void User::SetRoundCoin(int value) { Store(Loaded().roundCoin, value); }
int User::LastLoseCoin() { return State()._lastLoseCoin; }
void User::SetLastLoseCoin(int value) { State()._lastLoseCoin = value; }
int User::Key() { return Loaded().key; }
void User::SetKey(int value) { Store(Loaded().key, value); }
std::string User::NickName() { return Loaded().nick_name; }
void User::SetNickName(std::string_view value) { Store(Loaded().nick_name, std::string(value)); }
std::string User::Country() { return Loaded().country; }
void User::SetCountry(std::string_view value) { Store(Loaded().country, std::string(value)); }
int User::Skin() { return Loaded().skin; }
void User::SetSkin(int value) { Store(Loaded().skin, value); }
int User::Item() { return Loaded().item; }
void User::SetItem(int value) { Store(Loaded().item, value); }
bool User::IsCountryUnlocked() { return Loaded().is_country_unlocked; }
void User::SetIsCountryUnlocked(bool value) { Store(Loaded().is_country_unlocked, value); }
int User::Color() { return Loaded().color; }
void User::SetColor(int value) { Store(Loaded().color, value); }
int User::Score() { return Loaded().score; }
void User::SetScore(int value) { Store(Loaded().score, value); }
int User::LastRanking() { return Loaded().last_ranking; }
void User::SetLastRanking(int value) { Store(Loaded().last_ranking, value); }
std::string User::FIREBASE_UID() { return Loaded().fb_id; }
void User::SetFIREBASE_UID(std::string_view value) { Store(Loaded().fb_id, std::string(value)); }
bool User::IsRewardShown() { return Loaded().is_reward_shown; }
void User::SetIsRewardShown(bool value) { Store(Loaded().is_reward_shown, value); }
bool User::NoAds() { return Loaded().no_ads; }
int User::SkinPieceCount(int skinId) { return ReadSlot(Loaded().skin_piece_cnt, skinId); }
void User::SetSkinPieceCount(int skinId, int count) { StoreSlot(Loaded().skin_piece_cnt, skinId, count); }
int User::BannerTotalCount(int bannerId) { return ReadSlot(Loaded().banner_total_cnt, bannerId); }
void User::SetBannerTotalCount(int bannerId, int count) { StoreSlot(Loaded().banner_total_cnt, bannerId, count); }
int User::BannerDailyCount(int bannerId) { return ReadSlot(Loaded().banner_daily_cnt, bannerId); }
void User::SetBannerDailyCount(int bannerId, int count) { StoreSlot(Loaded().banner_daily_cnt, bannerId, count); }
int User::BannerDailyTime(int bannerId) { return ReadSlot(Loaded().banner_daily_time, bannerId); }
void User::SetBannerDailyTime(int bannerId, int time) { StoreSlot(Loaded().banner_daily_time, bannerId, time); }
// clang-format on

void User::SetCoin(int value) {
    // Stored before the event fires, so a listener that calls Coin() sees the new amount. The
    // event also fires when the amount is unchanged.
    Store(Loaded().coin, value);
    State().OnChangedCoinEvent.Invoke(value);
}

void User::SetNoAds(bool value) {
    Store(Loaded().no_ads, value);
    // Calling an empty std::function throws, and this one is empty until a caller assigns it and
    // again after Reset.
    if (State().RefreshNoAds) State().RefreshNoAds();
}

std::string User::ToJson(const UserData& data) {
    Engine::JsonWriter json;
    json.BeginObject();
    VisitFields(data, FieldWriter{json});
    json.EndObject();
    return json.Text();
}

std::string User::FormatTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // Hours 0 and 12 both leave remainder 0 and are shown as 12; hour 15 becomes 3. Month, day and
    // hour are not padded, so 00:07:03 on 5 January 2024 gives "1/5/2024 12:07:03 AM", in local
    // time.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
}

void User::Reset() {
    UserState& state = State();
    // Destroys the record, so a reference obtained from Data() must not be used afterwards.
    state._data.reset();
    state._dirty = false;
    state._lastLoseCoin = 0;
    // Subscribers have to register again after a reset, and RefreshNoAds has to be assigned again.
    state.OnChangedCoinEvent.RemoveAllListeners();
    state.RefreshNoAds = nullptr;
}

}  // namespace Kelvaro::Core
