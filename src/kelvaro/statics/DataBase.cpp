/*
 * Holds the type-independent half of the static table store: one initialized flag, the shared
 * check of a table text, and the list of clear callbacks through which Reset reaches every table
 * type used so far.
 */
#include "kelvaro/statics/DataBase.h"

#include <string>

#include "engine/FacadeReset.h"
#include "engine/io/Log.h"
#include "kelvaro/util/JsonRows.h"

namespace Kelvaro::Statics {

namespace {

bool& InitializedFlag() {
    static bool initialized = false;
    return initialized;
}

std::vector<std::function<void()>>& TableClears() {
    static std::vector<std::function<void()>> clears;
    return clears;
}

const Engine::FacadeReset::Registrar dataBaseReset{"DataBase", Engine::FacadeReset::GameOrder,
                                                   [] { DataBase::Reset(); }};

}  // namespace

bool DataBase::ReadTable(std::string_view text, std::string_view typeName, Util::JsonRowReader& rows) {
    Util::JsonFault fault;
    const std::optional<std::size_t> count = Util::ReadJsonRows(text, rows, &fault);
    if (!count) {
        // A damaged text is not an empty one: the reason and the place let someone mend it.
        Engine::Log::Error("Static - " + std::string(typeName) + " cannot be read: " + fault.Text());
        return false;
    }
    // The header row counts too: a header alone gives 1 and is refused, a header with one row
    // gives 2 and passes.
    if (*count < 2) {
        Engine::Log::Error("Static - " + std::string(typeName) + "이 비어있습니다.");
        return false;
    }
    return true;
}

void DataBase::RegisterTable(TableBase& table) {
    // Captured by reference, so the table must outlive the list's use; TableOf passes
    // function-local statics.
    TableClears().push_back([&table] { table.Clear(); });
}

bool DataBase::Initialized() {
    return InitializedFlag();
}

void DataBase::SetInitialized() {
    InitializedFlag() = true;
}

void DataBase::Reset() {
    // The callbacks stay listed, since TableOf registers each table only once.
    for (const std::function<void()>& clear : TableClears())
        clear();
    InitializedFlag() = false;
}

}  // namespace Kelvaro::Statics
