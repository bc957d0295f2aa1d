#ifndef APPRESOURCES_H
#define APPRESOURCES_H

// Registers the embedded images and translation catalogues. The resource
// collection is linked from a static library, so its registration has to be
// asked for before the first ":/..." path is opened.
void registerResources();

#endif // APPRESOURCES_H
