// Answers far larger than any real plugin's: a name of a mebibyte, 200000
// parameterless names, 1000 note lines of a mebibyte each, and entries 0 and
// 5 of the description that are no strings at all. Built with
// HEAVY_SIGNATURES it answers instead 100 call-signature rows whose every
// slot holds a text longer than is read of it, and NULL otherwise.

#include "calllog.h"

#include <string>
#include <vector>

namespace {

// "$" and a mebibyte of letters.
const char *longText()
{
    static const std::string text = '$' + std::string(1 << 20, 'x');
    return text.c_str();
}

} // namespace

#ifdef HEAVY_SIGNATURES

extern "C" const IdentSyntax *getIdentsSyntaxList()
{
    logCall("getIdentsSyntaxList");
    static std::vector<IdentSyntax> rows;
    if (rows.empty()) {
        rows.resize(101);
        for (int i = 0; i < 100; ++i) {
            rows[i].name = "$plugheavy";
            for (IdentSignature &signature : rows[i].signatures) {
                for (const char *&param : signature.params)
                    param = longText();
                signature.description = longText();
            }
        }
    }
    return rows.data();
}
extern "C" const IdentEntry *getIdentsList() { logCall("getIdentsList"); return nullptr; }
extern "C" const char *const *getIdents2List() { logCall("getIdents2List"); return nullptr; }
extern "C" const char *const *getPluginInfo() { logCall("getPluginInfo"); return nullptr; }

#else

extern "C" const IdentSyntax *getIdentsSyntaxList() { logCall("getIdentsSyntaxList"); return nullptr; }

extern "C" const IdentEntry *getIdentsList()
{
    logCall("getIdentsList");
    static IdentEntry rows[2] = {};
    rows[0].name = longText();
    rows[0].maxParams = 1;
    return rows;
}

extern "C" const char *const *getIdents2List()
{
    logCall("getIdents2List");
    static std::vector<const char *> names(200000, "$plughugevalue");
    if (names.back())
        names.push_back(nullptr);
    return names.data();
}

extern "C" const char *const *getPluginInfo()
{
    logCall("getPluginInfo");
    static std::vector<const char *> info;
    if (info.empty()) {
        info = {reinterpret_cast<const char *>(1), "2.0", nullptr, nullptr, nullptr,
                reinterpret_cast<const char *>(5)};
        info.insert(info.end(), 1000, longText());
        info.push_back(nullptr);
    }
    return info.data();
}

#endif
