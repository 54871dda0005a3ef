#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>
#include <vector>

namespace TestSupport {

/// One part of a received multipart form, as it arrived.
struct MultipartPart {
    std::string name, fileName, contentType, content;
};

/// Reads every part of a multipart request in the order sent (httplib's own map loses it).
inline std::vector<MultipartPart> ReadMultipartParts(const httplib::ContentReader& read) {
    std::vector<MultipartPart> parts;
    read(
        [&](const httplib::MultipartFormData& header) {
            parts.push_back({header.name, header.filename, header.content_type, ""});
            return true;
        },
        [&](const char* data, std::size_t length) {
            parts.back().content.append(data, length);
            return true;
        });
    return parts;
}

}  // namespace TestSupport
