#pragma once

#include <memory>
#include <string>

namespace SdlGlBackend {

/// A linked GL shader program, deleted with this object. Needs a current GL context.
class GlProgram {
public:
    /// Null, with `error` holding the compiler's or linker's log, when the sources do not build.
    static std::unique_ptr<GlProgram> Build(const char* vertexSource, const char* fragmentSource,
                                            std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    /// -1 for a uniform the program does not have (GL then ignores the writes).
    int UniformLocation(const char* name) const;

private:
    explicit GlProgram(unsigned id) : _id(id) {}
    unsigned _id;
};

}  // namespace SdlGlBackend
