#include "app/RunReport.h"

#include <cmath>

#include "engine/io/JsonWriter.h"

namespace App {

std::string ReportJson(const RunReport& report) {
    Engine::JsonWriter json;
    json.BeginObject();
    json.Key("frames").Int(report.frames);
    // Microseconds are plenty; they hide the sum of many float frame steps.
    json.Key("simulatedSeconds").Double(std::round(report.simulatedSeconds * 1e6) / 1e6);
    json.Key("activeScene").String(report.activeScene);
    json.Key("seed").UInt(report.seed);
    json.EndObject();
    return json.Text();
}

}  // namespace App
