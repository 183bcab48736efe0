// A folder of its own for passing files, removed with all that is in it.
#pragma once

#include "bake/Job.h"

#include <cstdlib>

namespace bake {

class Scratch {
public:
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "bake-XXXXXX";
        if (!mkdtemp(name.data()))
            throw Error("cannot create " + name);
        folder_ = name;
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Path operator/(const char* name) const { return folder_ / name; }

private:
    Path folder_;
};

} // namespace bake
