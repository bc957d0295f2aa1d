#ifndef TERMINATIONREQUESTS_H
#define TERMINATIONREQUESTS_H

#include <functional>

// This platform's requests to end the program: SIGTERM (the system shutting
// down, a kill), SIGHUP (the terminal it was started from closed) and SIGINT
// (Ctrl+C there). Each would end the process at once and lose every unsaved
// change; here it becomes a call on the event loop instead, which closes the
// main window as the desktop's close button does, so that unsaved documents
// are asked about. The handler only writes a byte into a pipe, which is safe
// in it.
class TerminationRequests
{
public:
    // Takes the signals over; needs the application object. A request that
    // arrives before there is a handler waits for it.
    static void install();
    // What a request does, called on the event loop; an empty one forgets it.
    static void setHandler(std::function<void()> handler);
};

#endif // TERMINATIONREQUESTS_H
