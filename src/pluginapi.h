/*
 * Pendra plugin interface.
 *
 * A plugin is a shared library placed anywhere below the "plugins" folder
 * beside the Pendra program (not the folder it is started from). Its file
 * name must end in ".dll" (on every platform) or ".so" (on Unix-like
 * systems), in exactly that case. Pendra loads it once at start, calls the
 * four functions below once each, in the order getIdentsSyntaxList,
 * getIdentsList, getIdents2List, getPluginInfo, and copies what they
 * return. A library that lacks any of the four exports is ignored (but stays
 * loaded); plugins are never unloaded.
 *
 * Each function takes no argument and returns a pointer:
 *   getIdentsList        array of IdentEntry, ended by a record whose name is NULL
 *   getIdents2List       NULL-ended array of the names ("$" included) of
 *                        identifiers used without parameters
 *   getPluginInfo        array of strings describing the plugin: [1] version,
 *                        [2] author, [3] web address, [4] e-mail address
 *                        (Latin-1, any of them may be NULL), [6] onwards the
 *                        lines of a note (UTF-8) ended by the first NULL at or
 *                        after index 6; [0] and [5] are not read. The array
 *                        must have at least the seven entries 0 to 6.
 *   getIdentsSyntaxList  array of IdentSyntax, ended by a record whose name is NULL
 * A function may return NULL: the list then counts as empty (for
 * getPluginInfo: every entry empty).
 *
 * Pendra copies the answers at once and never reads the arrays again. It
 * reads at most 10000 records of each list and 100 note lines, at most 4096
 * bytes of each string, and no further records once the strings of the
 * identifier lists come to 8 MiB. The libraries load side by side, each on a
 * thread of its own; one that has not answered all four functions within 5
 * seconds of the start of their loading, or that throws from one of them, is
 * ignored.
 *
 * All strings are NUL-terminated 8-bit strings. Identifier names carry their
 * "$"; property names carry no ".".
 *
 * This header is plain C and can be included from C and C++.
 */
#ifndef PENDRA_PLUGINAPI_H
#define PENDRA_PLUGINAPI_H

#include <stddef.h>
#include <stdint.h>

/* maxParams of an identifier without an upper limit on its parameters. */
#define IDENT_NO_UPPER_LIMIT 0xFFFFFFFFu
/* Property slots of an IdentEntry; at most 34 names, the rest NULL. */
#define IDENT_PROP_SLOTS 35
/* Parameter slots of an IdentSignature; at most 10 parameters, the rest NULL. */
#define IDENT_PARAM_SLOTS 11
/* Signatures of an IdentSyntax; unused ones have params[0] NULL. */
#define IDENT_SIGNATURE_SLOTS 20

/* One identifier that takes parameters, with its parameter rule. */
typedef struct IdentEntry {
    const char *name;        /* "$gettok"; NULL ends an array */
    uint32_t minParams;      /* least number of parameters */
    uint32_t maxParams;      /* most parameters, or IDENT_NO_UPPER_LIMIT */
    uint8_t evenCount;       /* non-zero: the parameter count must be even */
    uint8_t oddCount;        /* non-zero: the parameter count must be odd */
    uint8_t reserved[2];     /* 0 */
    const char *props[IDENT_PROP_SLOTS]; /* property names, ended by the first NULL */
} IdentEntry;

/* One form of an identifier's call. A parameter text that begins with "~~"
 * stands for a literal argument: the text after the two tildes. */
typedef struct IdentSignature {
    const char *params[IDENT_PARAM_SLOTS]; /* parameter texts, ended by the first NULL */
    const char *description;               /* what this form of the call does */
} IdentSignature;

/* The call signatures of one identifier; they end at the first signature
 * whose params[0] is NULL, or after IDENT_SIGNATURE_SLOTS. */
typedef struct IdentSyntax {
    const char *name; /* "$gettok"; NULL ends an array */
    IdentSignature signatures[IDENT_SIGNATURE_SLOTS];
} IdentSyntax;

/* Byte layouts: with 4-byte pointers (the 32-bit Windows build) and with
 * 8-byte pointers under natural alignment (64-bit builds). */
#define PENDRA_PTR_LAYOUT(size4, size8) (sizeof(void *) == 4 ? (size4) : (size8))
#if defined(__cplusplus)
#define PENDRA_LAYOUT_ASSERT(cond) static_assert(cond, #cond)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define PENDRA_LAYOUT_ASSERT(cond) _Static_assert(cond, #cond)
#else
#define PENDRA_LAYOUT_ASSERT(cond)
#endif
PENDRA_LAYOUT_ASSERT(sizeof(void *) == 4 || sizeof(void *) == 8);
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, name) == 0);
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, minParams) == PENDRA_PTR_LAYOUT(4, 8));
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, maxParams) == PENDRA_PTR_LAYOUT(8, 12));
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, evenCount) == PENDRA_PTR_LAYOUT(12, 16));
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, oddCount) == PENDRA_PTR_LAYOUT(13, 17));
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, reserved) == PENDRA_PTR_LAYOUT(14, 18));
PENDRA_LAYOUT_ASSERT(offsetof(IdentEntry, props) == PENDRA_PTR_LAYOUT(16, 24));
PENDRA_LAYOUT_ASSERT(sizeof(IdentEntry) == PENDRA_PTR_LAYOUT(156, 304));
PENDRA_LAYOUT_ASSERT(offsetof(IdentSignature, params) == 0);
PENDRA_LAYOUT_ASSERT(offsetof(IdentSignature, description) == PENDRA_PTR_LAYOUT(44, 88));
PENDRA_LAYOUT_ASSERT(sizeof(IdentSignature) == PENDRA_PTR_LAYOUT(48, 96));
PENDRA_LAYOUT_ASSERT(offsetof(IdentSyntax, name) == 0);
PENDRA_LAYOUT_ASSERT(offsetof(IdentSyntax, signatures) == PENDRA_PTR_LAYOUT(4, 8));
PENDRA_LAYOUT_ASSERT(sizeof(IdentSyntax) == PENDRA_PTR_LAYOUT(964, 1928));
#undef PENDRA_LAYOUT_ASSERT
#undef PENDRA_PTR_LAYOUT

/* The four exports, as a plugin defines them. */
#if defined(_WIN32)
#define PENDRA_PLUGIN_EXPORT __declspec(dllexport)
#else
#define PENDRA_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif
typedef const IdentEntry *(*GetIdentsListFn)(void);
typedef const char *const *(*GetIdents2ListFn)(void);
typedef const char *const *(*GetPluginInfoFn)(void);
typedef const IdentSyntax *(*GetIdentsSyntaxListFn)(void);

PENDRA_PLUGIN_EXPORT const IdentEntry *getIdentsList(void);
PENDRA_PLUGIN_EXPORT const char *const *getIdents2List(void);
PENDRA_PLUGIN_EXPORT const char *const *getPluginInfo(void);
PENDRA_PLUGIN_EXPORT const IdentSyntax *getIdentsSyntaxList(void);
#ifdef __cplusplus
}
#endif

#endif /* PENDRA_PLUGINAPI_H */
