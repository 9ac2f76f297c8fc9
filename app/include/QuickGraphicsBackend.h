#pragma once

#include <QString>

// Qt Quick's renderer for this machine. Without a graphics device, Mesa draws OpenGL on the
// CPU and Qt Quick has it draw the whole window for every frame; Qt Quick's software
// adaptation draws only what changed and loads no OpenGL driver, so it starts sooner, takes
// less memory and costs far less while the meters move.
namespace QuickGraphicsBackend {

// Whether deviceFolder (normally "/dev") holds no graphics device: no DRM node (dri/card*,
// dri/renderD*) and no NVIDIA one (nvidia0).
bool hasNoGraphicsDevice(const QString& deviceFolder = QStringLiteral("/dev"));

// Selects the software adaptation on a window system (not the offscreen platform) when there is
// no graphics device, unless the user chose a renderer (QT_QUICK_BACKEND or QSG_RHI_BACKEND
// set). After the QGuiApplication is made, before the first window; GUI thread.
void choose();

} // namespace QuickGraphicsBackend
