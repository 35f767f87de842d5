#pragma once
// Libraries the report loads at their first use, by fixed names, instead of linking them: the
// window starts without them. They stay loaded for the rest of the run.

#include <expected>
#include <span>
#include <string>
#include <vector>

namespace qv::report {

class SharedLibraries {
public:
    // Opens `names` in order (dependencies first). The error is the loader's text for the first
    // one that cannot be opened.
    static std::expected<SharedLibraries, std::string> open(std::span<const char* const> names);

    // Sets `function` to the named function of the first library that has it; false, with
    // `error` = "{name} is missing", when none has it.
    template <class F>
    bool find(const char* name, F& function, std::string& error) const {
        void* found = symbol(name);
        if (!found) {
            error = std::string(name) + " is missing";
            return false;
        }
        function = reinterpret_cast<F>(found);
        return true;
    }

private:
    void* symbol(const char* name) const;
    std::vector<void*> handles_;
};

}  // namespace qv::report
