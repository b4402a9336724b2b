#pragma once
// The four canvas helpers every drawing class obtains its canvases from.
#include <filesystem>

#include "platform/canvas.h"

using platform::Canvas;

// A colour canvas, or a one-bit one when monochrome. False when it could not be made.
bool CreateWorkBitmap(bool monochrome, Canvas& out, int width, int height);
// A bitmap file from disk. A missing or unreadable file gives false and no canvas.
bool LoadBitmapFromFile(const std::filesystem::path& path, Canvas& out);
// A copy of an in-memory picture.
bool CopyPictureToBitmap(const Canvas& picture, Canvas& out);
void FreeWorkBitmap(Canvas& canvas);
