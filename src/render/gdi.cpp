/*
 * Thin wrappers passing canvas creation, file loading, picture copying and release on to Canvas.
 */
#include "render/gdi.h"

bool CreateWorkBitmap(bool monochrome, Canvas& out, int width, int height) {
    return out.Create(width, height, monochrome);
}

bool LoadBitmapFromFile(const std::filesystem::path& path, Canvas& out) { return out.LoadBmp(path); }

bool CopyPictureToBitmap(const Canvas& picture, Canvas& out) {
    // An empty picture frees out first, so a failed copy leaves no stale canvas behind.
    if (picture.IsEmpty()) {
        out.Free();
        return false;
    }
    return out.CopyPixels(picture);
}

void FreeWorkBitmap(Canvas& canvas) { canvas.Free(); }
