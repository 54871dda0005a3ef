#include "app/RunReport.h"

#include <cmath>

#include "engine/io/JsonWriter.h"

namespace App {

namespace {
// Null when the run never reached a running battle, so readers can tell "no battle" from zeros.
void WriteBattle(Engine::JsonWriter& json, const BattleFigures& battle) {
    if (!battle.present) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("stage").Int(battle.stage);
    json.Key("farthestStage").Int(battle.farthestStage);
    json.Key("phase").String(battle.phase);
    json.Key("kills").Int(battle.kills);
    json.Key("deaths").Int(battle.deaths);
    json.Key("timeOuts").Int(battle.timeOuts);
    json.Key("bossesBeaten").Int(battle.bossesBeaten);
    // Both gold amounts go out as JSON strings, unlike the counts around them, so a reader has to
    // parse them itself.
    json.Key("goldEarned").String(battle.goldEarned);
    json.Key("gold").String(battle.gold);
    json.Key("level").Int(battle.level);
    json.Key("weaponsOwned").Int(battle.weaponsOwned);
    json.Key("livingEnemies").Int(battle.livingEnemies);
    json.Key("livingAllies").Int(battle.livingAllies);
    json.Key("pooledActive").Int(battle.pooledActive);
    json.Key("pooledTotal").Int(battle.pooledTotal);
    json.EndObject();
}
}  // namespace

std::string ReportJson(const RunReport& report) {
    Engine::JsonWriter json;
    json.BeginObject();
    json.Key("frames").Int(report.frames);
    // Microseconds are plenty; they hide the sum of many float frame steps.
    json.Key("simulatedSeconds").Double(std::round(report.simulatedSeconds * 1e6) / 1e6);
    json.Key("activeScene").String(report.activeScene);
    json.Key("seed").UInt(report.seed);
    json.Key("battle");
    WriteBattle(json, report.battle);
    if (report.awayGiven) {
        json.Key("away").BeginObject();
        json.Key("seconds").Int(report.away.secondsAway);
        json.Key("paid").Int(report.away.secondsPaid);
        json.Key("gold").String(report.away.gold.ToString());
        json.Key("exp").String(report.away.exp.ToString());
        json.Key("popup").Bool(report.awayShown);
        json.EndObject();
    }
    if (report.replay.present) {
        json.Key("replay").BeginObject();
        json.Key("matched").Bool(report.replay.matched);
        json.Key("checkpoints").Int(report.replay.checkpoints);
        json.Key("firstMismatchFrame").Int(report.replay.firstMismatchFrame);
        // Only for a replay that parted from its recording: a matching one says nothing more.
        if (!report.replay.matched) json.Key("firstMismatchField").String(report.replay.firstMismatchField);
        json.EndObject();
    }
    if (report.saveFailures > 0) {
        json.Key("savesFailing").Bool(report.savesFailing);
        json.Key("saveFailures").Int(report.saveFailures);
    }
    if (report.stoppedBySignal != 0) json.Key("stoppedBySignal").Int(report.stoppedBySignal);
    json.EndObject();
    return json.Text();
}

int ExitStatus(const RunReport& report) {
    if (report.savesFailing) return 5;
    // A replay the game did not follow is a failed check for the script that ran it.
    if (report.replay.present && !report.replay.matched) return 3;
    if (report.stoppedBySignal != 0) return 128 + report.stoppedBySignal;
    return 0;
}

}  // namespace App
