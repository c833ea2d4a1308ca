#include "backends/fltk/ProgramIcon.h"

#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>

#include <memory>
#include <vector>

#include "ProgramIconPngs.h"  // made at build time from icons/hicolor

namespace varerazezidedev {

void setProgramIcon() {
    std::vector<std::unique_ptr<Fl_PNG_Image>> images;
    std::vector<const Fl_RGB_Image*> icons;
    for (const iconPngEntry& png : iconPngs) {
        auto image = std::make_unique<Fl_PNG_Image>(nullptr, png.data, static_cast<int>(png.size));
        if (image->w() <= 0 || image->h() <= 0) continue;
        icons.push_back(image.get());
        images.push_back(std::move(image));
    }
    // FLTK keeps copies of the pictures; ours may go.
    if (!icons.empty()) Fl_Window::default_icons(icons.data(), static_cast<int>(icons.size()));
}

}  // namespace varerazezidedev
