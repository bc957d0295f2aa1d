#ifndef GLOBALHOTKEY_H
#define GLOBALHOTKEY_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QWindow>

class QSocketNotifier;

// System-wide hotkeys, identified by atoms from a name table, delivered to the
// window that registered them (by its native id, as a window system knows it). On an X11 desktop a registration is a real key
// grab on the root window; where the window system offers no global grab
// (offscreen, Wayland) registering fails quietly and nothing is delivered.
class GlobalHotkey : public QObject
{
    Q_OBJECT

public:
    enum Modifier : quint32 { Alt = 0x0001, Control = 0x0002, Shift = 0x0004 };

    static GlobalHotkey *instance();

    // The atom of a name: an existing one, or a new one (never 0).
    quint16 addAtom(const QString &name);
    // The atom of a name, or 0 when the name has none.
    quint16 findAtom(const QString &name) const;

    // Registers modifiers + key (an ASCII letter or digit code) under the atom
    // for the window. False when the window system offers no global grab or
    // the key is taken by another program.
    bool registerHotkey(WId window, quint16 atom, quint32 modifiers, quint32 key);
    bool unregisterHotkey(WId window, quint16 atom);
    bool isRegistered(quint16 atom) const { return registrations.contains(atom); }

    // Delivers a hotkey message to a window, as the window system does when a
    // registered key is pressed.
    void deliver(WId window, quint16 atom);

signals:
    // A hotkey message: the window and the atom it was registered under.
    void hotkeyMessage(WId window, quint16 atom);

private:
    GlobalHotkey();
    ~GlobalHotkey() override;
    bool grab(quint32 modifiers, quint32 key, bool on);
    void readWindowSystemEvents();

    struct Registration {
        WId window;
        quint32 modifiers;
        quint32 key;
    };
    QHash<QString, quint16> atoms;
    QHash<quint16, Registration> registrations;
    quint16 nextAtom = 0xC000;
    struct X11;
    X11 *x11 = nullptr;
};

#endif // GLOBALHOTKEY_H
