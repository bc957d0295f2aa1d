/*
 * Turns hotkey registrations into X11 key grabs on the root window of a display connection opened
 * on first use, and turns the key presses the server reports back into hotkeyMessage signals.
 * registerHotkey grabs before it records, so registrations holds only keys whose grab went
 * through. readWindowSystemEvents runs whenever the connection's socket has data and matches each
 * press against registrations. Atoms come from a name table kept in this object alone.
 */
#include "globalhotkey.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdlib>
#include <xcb/xcb.h>

// The X11 side: a connection of our own to the display, the root window, and
// the modifier masks that a grab must also cover (Caps Lock and Num Lock).
struct GlobalHotkey::X11 {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    QSocketNotifier *notifier = nullptr;

    // The notifier goes before the connection it watches is closed.
    ~X11()
    {
        delete notifier;
        if (connection)
            xcb_disconnect(connection);
    }

    // Reads the server's whole keyboard map and takes the first keycode any of whose keysyms
    // equals the key or, for an upper-case letter, its lower-case form: 'A' (65) is also looked
    // for as 97, the keysym of 'a'. Returns 0 when the map cannot be read or nothing matches.
    xcb_keycode_t keycodeOf(quint32 key) const
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        const xcb_keycode_t first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto cookie = xcb_get_keyboard_mapping(connection, first, count);
        xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(connection, cookie, nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perCode = reply->keysyms_per_keycode;
        const xcb_keysym_t lower = (key >= 'A' && key <= 'Z') ? key + 32 : key;
        xcb_keycode_t found = 0;
        for (int code = 0; code < count && !found; ++code) {
            for (int i = 0; i < perCode; ++i) {
                if (syms[code * perCode + i] == lower || syms[code * perCode + i] == key) {
                    found = xcb_keycode_t(first + code);
                    break;
                }
            }
        }
        // xcb allocates the reply and leaves it to the caller to free.
        free(reply);
        return found;
    }
};

namespace {

quint16 x11Mask(quint32 modifiers)
{
    quint16 mask = 0;
    if (modifiers & GlobalHotkey::Alt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & GlobalHotkey::Control)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & GlobalHotkey::Shift)
        mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

// Each grab is made four times, with neither, either or both of Caps Lock and Num Lock added,
// because the server matches the modifier state exactly: Control+Shift becomes four grabs.
const quint16 lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

} // namespace

GlobalHotkey *GlobalHotkey::instance()
{
    static GlobalHotkey *hotkeys = new GlobalHotkey; // lives until the process ends
    return hotkeys;
}

GlobalHotkey::GlobalHotkey() = default;

GlobalHotkey::~GlobalHotkey()
{
    delete x11;
}

quint16 GlobalHotkey::addAtom(const QString &name)
{
    auto it = atoms.constFind(name);
    if (it != atoms.constEnd())
        return it.value();
    // The first new name gets 0xC000 and the next 0xC001; a name seen before keeps its atom.
    const quint16 atom = nextAtom++;
    atoms.insert(name, atom);
    return atom;
}

quint16 GlobalHotkey::findAtom(const QString &name) const
{
    return atoms.value(name, 0);
}

bool GlobalHotkey::grab(quint32 modifiers, quint32 key, bool on)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    if (!x11) {
        x11 = new X11;
        int screenNumber = 0;
        x11->connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(x11->connection)) {
            delete x11;
            x11 = nullptr;
            return false;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x11->connection));
        // xcb_connect reports the screen the display name chose; keys are grabbed on that screen's
        // root window.
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        x11->root = screens.data->root;
        x11->notifier = new QSocketNotifier(xcb_get_file_descriptor(x11->connection), QSocketNotifier::Read);
        connect(x11->notifier, &QSocketNotifier::activated, this, &GlobalHotkey::readWindowSystemEvents);
    }
    const xcb_keycode_t code = x11->keycodeOf(key);
    if (!code)
        return false;
    bool ok = true;
    for (quint16 variant : lockVariants) {
        const quint16 mask = x11Mask(modifiers) | variant;
        xcb_void_cookie_t cookie =
            on ? xcb_grab_key_checked(x11->connection, 1, x11->root, mask, code, XCB_GRAB_MODE_ASYNC,
                                      XCB_GRAB_MODE_ASYNC)
               : xcb_ungrab_key_checked(x11->connection, code, x11->root, mask);
        // A checked request makes xcb_request_check wait for the server's answer, so a key that
        // another client has already grabbed shows up here as an error; ok turns false if any of
        // the four fails.
        if (xcb_generic_error_t *error = xcb_request_check(x11->connection, cookie)) {
            free(error);
            ok = false;
        }
    }
    xcb_flush(x11->connection);
    return ok;
}

void GlobalHotkey::readWindowSystemEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(x11->connection)) {
        // The mask drops the bit that marks an event sent by another client.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            const auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
            // With the lock bits removed, a press matches its registration whichever of the four
            // grabs caught it.
            const quint16 state = press->state & ~(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
            for (auto it = registrations.constBegin(); it != registrations.constEnd(); ++it) {
                if (x11->keycodeOf(it->key) == press->detail && x11Mask(it->modifiers) == state) {
                    deliver(it->window, it.key());
                    break;
                }
            }
        }
        free(event);
    }
}

bool GlobalHotkey::registerHotkey(WId window, quint16 atom, quint32 modifiers, quint32 key)
{
    if (!grab(modifiers, key, true))
        return false;
    registrations.insert(atom, {window, modifiers, key});
    return true;
}

bool GlobalHotkey::unregisterHotkey(WId window, quint16 atom)
{
    auto it = registrations.find(atom);
    // Only the window that registered the atom may remove it; the result of the ungrab is not
    // looked at.
    if (it == registrations.end() || it->window != window)
        return false;
    grab(it->modifiers, it->key, false);
    registrations.erase(it);
    return true;
}

void GlobalHotkey::deliver(WId window, quint16 atom)
{
    emit hotkeyMessage(window, atom);
}
