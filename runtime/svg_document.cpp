/*
 * Decides whether an SVG text is complete in one pass from front to back, without building a tree.
 * whole moves from one '<' to the next and markup consumes the construct found there, while a
 * stack of open element names and a root flag carry the state between them. A construct that runs
 * off the end of the text fails at once; an element left open is caught at the end by the stack.
 */
#include "runtime/svg_document.hpp"

#include <vector>

namespace rt {

namespace {

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool is_name_char(char c) {
    return std::string_view(" \t\r\n<>/=\"'").find(c) == std::string_view::npos;
}

std::string_view local_name(std::string_view name) {
    std::size_t colon = name.rfind(':');
    // Drops a namespace prefix, so a root named "svg:svg" counts as svg.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Walks the markup only: tags, comments, character data, processing
// instructions and the document type, which is all it takes to see whether
// anything was left open.
class Walk {
  public:
    explicit Walk(std::string_view text) : t_(text) {}

    bool whole() {
        while (at_ < t_.size()) {
            const std::size_t lt = t_.find('<', at_);
            // With no '<' left, lt is npos and the view reaches to the end, so trailing text is
            // still checked before the loop stops.
            const std::string_view text = t_.substr(at_, lt - at_);
            if (open_.empty() && !is_blank(text)) return false; // text outside the root
            if (lt == std::string_view::npos) break;
            at_ = lt;
            if (!markup()) return false;
        }
        return root_seen_ && open_.empty();
    }

  private:
    bool starts(std::string_view s) const { return t_.substr(at_, s.size()) == s; }

    bool skip_past(std::string_view end) {
        const std::size_t p = t_.find(end, at_);
        if (p == std::string_view::npos) return false;
        at_ = p + end.size();
        return true;
    }

    // The document type: its internal subset in [...] may hold '>'.
    bool doctype() {
        if (root_seen_) return false;
        int depth = 0;
        char quote = 0;
        for (; at_ < t_.size(); ++at_) {
            const char c = t_[at_];
            // The quote test comes first, so a bracket inside a quoted value does not change the
            // depth.
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth == 0) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    bool markup() {
        // The order matters: comments and character data also begin with "<!", and would be taken
        // for a document type if that were tried first.
        if (starts("<!--")) return skip_past("-->");
        if (starts("<?")) return skip_past("?>");
        if (starts("<![CDATA[")) return !open_.empty() && skip_past("]]>");
        if (starts("<!")) return doctype();
        const bool closing = starts("</");
        at_ += closing ? 2 : 1;
        const std::size_t name_at = at_;
        while (at_ < t_.size() && is_name_char(t_[at_]))
            ++at_;
        const std::string_view name = t_.substr(name_at, at_ - name_at);
        // Refuses a '<' with no name behind it, such as a bare one in text or one that ends the
        // file.
        if (name.empty()) return false;
        // Attributes, to the tag's end; a quoted value may hold '>'.
        char quote = 0;
        for (;; ++at_) {
            if (at_ >= t_.size()) return false;
            const char c = t_[at_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '<') {
                return false;
            } else if (c == '>') {
                break;
            }
        }
        // Looking one character back stays in range, because at least one character of a name was
        // read before the '>'.
        const bool empty_element = !closing && t_[at_ - 1] == '/';
        ++at_;
        if (closing) {
            // Elements close in the reverse order of their opening: with g and then path open,
            // only path may close next.
            if (open_.empty() || open_.back() != name) return false;
            open_.pop_back();
            return true;
        }
        if (open_.empty()) {
            // An element met while none is open is a root, so a second one is refused even after
            // the first has closed.
            if (root_seen_ || local_name(name) != "svg") return false;
            root_seen_ = true;
        }
        if (!empty_element) open_.push_back(name);
        return true;
    }

    // The stack holds views into this text, which must therefore outlive the walk.
    std::string_view t_;
    std::size_t at_ = 0;
    std::vector<std::string_view> open_; // elements not yet closed, innermost last
    bool root_seen_ = false;
};

} // namespace

bool is_whole_svg(std::string_view text) {
    // A UTF-8 byte order mark would otherwise count as text outside the root.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return Walk(text).whole();
}

} // namespace rt
