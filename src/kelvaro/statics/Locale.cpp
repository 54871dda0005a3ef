/*
 * Binds the language columns to the string members of the same names, in one table built on first
 * use. A further language needs a member in the header as well as a row here.
 */
#include "kelvaro/statics/Locale.h"

namespace Kelvaro::Statics {

const Util::FieldTable<Locale>& Locale::Fields() {
    static const Util::FieldTable<Locale> table = RecordFields<Locale>({
        {"en", &Locale::en},
        {"zh_simp", &Locale::zh_simp},
        {"zh_trad", &Locale::zh_trad},
        {"ja", &Locale::ja},
        {"ko", &Locale::ko},
        {"de", &Locale::de},
        {"fr", &Locale::fr},
        {"es", &Locale::es},
        {"po", &Locale::po},
        {"ar", &Locale::ar},
        {"it", &Locale::it},
        {"tu", &Locale::tu},
        {"th", &Locale::th},
        {"id_", &Locale::id_},
    });
    return table;
}

}  // namespace Kelvaro::Statics
