#pragma once

// The built-in pictures the build stored as plain pixels (resources/bake_pictures.py): loading
// one decodes nothing. A picture of 32-bit pixels reads them in place where they are aligned;
// one of colour numbers is looked up into pixels of its own.

#include <QImage>
#include <QString>

namespace quivane::platform {

// The picture at `resource` (":/bitmaps/space.pix"): opaque ones as Format_RGB32, the others as
// Format_ARGB32, as Qt's PNG reader gives them. Null when it is missing or malformed.
QImage LoadBakedPicture(const QString& resource);

}  // namespace quivane::platform
