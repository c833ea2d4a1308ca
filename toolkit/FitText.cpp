#include "toolkit/FitText.h"

namespace varerazezidedev {
namespace {

// The first `kept` characters shared out between start and end around "…".
std::string shortened(const std::string& text, std::size_t kept) {
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    return text.substr(0, head) + ellipsis + text.substr(text.size() - tail);
}

}  // namespace

std::string fitText(Toolkit& toolkit, int controlId, const std::string& text, int width) {
    if (toolkit.textWidth(controlId, text) <= width) return text;
    // The widest shortening that fits: the width grows with every character
    // kept, so the count of characters kept is searched by halving.
    std::size_t fits = 0;
    std::size_t tooMany = text.size();
    while (tooMany - fits > 1) {
        const std::size_t kept = fits + (tooMany - fits) / 2;
        if (toolkit.textWidth(controlId, shortened(text, kept)) <= width) {
            fits = kept;
        } else {
            tooMany = kept;
        }
    }
    return shortened(text, fits);
}

}  // namespace varerazezidedev
