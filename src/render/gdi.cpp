#include "render/gdi.h"

bool CreateWorkBitmap(bool monochrome, Canvas& out, int width, int height) {
    return out.Create(width, height, monochrome);
}

bool LoadBitmapFromFile(const std::filesystem::path& path, Canvas& out) { return out.LoadBmp(path); }

bool CopyPictureToBitmap(const Canvas& picture, Canvas& out) {
    if (picture.IsEmpty()) {
        out.Free();
        return false;
    }
    if (!out.Create(picture.Width(), picture.Height(), picture.IsMonochrome())) return false;
    out.Blit(0, 0, picture.Width(), picture.Height(), picture, 0, 0);
    return true;
}

void FreeWorkBitmap(Canvas& canvas) { canvas.Free(); }
