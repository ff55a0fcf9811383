#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// A centred row of dots, one for each page.
class PageControl : public Node {
public:
    static PageControl* node(int total, const std::string& filename, const std::string& selFilename, float gapX) {
        return construct<PageControl>(total, filename, selFilename, gapX);
    }
    PageControl(int total, std::string filename, std::string selFilename, float gapX)
        : total_(total), filename_(std::move(filename)), selFilename_(std::move(selFilename)), gapX_(gapX) {}

    void setCurrent(int current);
    // Takes effect with the next `setCurrent`.
    void setTotal(int total) { total_ = total; }

private:
    int total_;
    std::string filename_;
    std::string selFilename_;
    float gapX_;
};

}  // namespace dugout
