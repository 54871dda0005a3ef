/*
 * Passes the interstitial, rewarded video and ad counts through to User's static accessors and
 * keeps no counts of its own. SetCount only changes the record and marks it changed, so Save has
 * to follow before new counts reach the file.
 */
#include "kelvaro/core/UserImpressionCounters.h"

#include "kelvaro/core/User.h"

namespace Kelvaro::Core {

UserImpressionCounters& UserImpressionCounters::Shared() {
    static UserImpressionCounters store;
    return store;
}

int UserImpressionCounters::Count(ImpressionCounter counter) const {
    switch (counter) {
        case ImpressionCounter::Interstitial:
            return User::IsImpressionCount();
        case ImpressionCounter::RewardedVideo:
            return User::RvImpressionCount();
        case ImpressionCounter::Ad:
            return User::AdImpressionCount();
    }
    // Reached by a value with no case above; SetCount ignores such a value and leaves the record
    // unmarked.
    return 0;
}

void UserImpressionCounters::SetCount(ImpressionCounter counter, int count) {
    switch (counter) {
        case ImpressionCounter::Interstitial:
            User::SetIsImpressionCount(count);
            return;
        case ImpressionCounter::RewardedVideo:
            User::SetRvImpressionCount(count);
            return;
        case ImpressionCounter::Ad:
            User::SetAdImpressionCount(count);
            return;
    }
}

void UserImpressionCounters::Save() {
    User::Save();
}

}  // namespace Kelvaro::Core
