/*
 * Turns text of nested sections into flat dotted keys in a single forward pass. readAll alternates
 * between fetching a name and handling what follows it: a closing brace shortens the prefix, an
 * opening brace lengthens it, and other values are stored under prefix plus name. The read
 * functions share one cursor and leave it just behind what they consumed, so they must run in text
 * order. Reaching the end of the text inside a name or value is how an unterminated item is
 * recognised.
 */
#include "config/ConfigParser.h"

#include <string_view>

namespace config {
namespace {

bool isWhitespace(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

class ItemReader {
public:
    ItemReader(std::string& text, ConfigEntries& entries) : text_(text), entries_(entries) {}

    bool readAll() {
        for (;;) {
            if (atEnd()) return true;
            std::string name = readName();
            // A name that runs to the very end has no equals sign behind it, so it counts as a
            // syntax error.
            if (atEnd() && !name.empty()) return false;
            if (name.empty()) return true;  // only blanks and comments were left
            if (name == "}") {
                if (!closeSection()) return false;
                continue;
            }
            if (!readItemAfterName(name)) return false;
        }
    }

private:
    bool atEnd() const { return cursor_ >= text_.size(); }
    // Positions past the end read as a zero character, so looking a character or two ahead needs
    // no separate bounds check.
    char at(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    bool startsComment(size_t i) const { return at(i) == '/' && at(i + 1) == '/'; }

    size_t nextLineFeed(size_t i) const {
        size_t lf = text_.find('\n', i);
        return lf == std::string::npos ? text_.size() : lf;
    }

    // The last character (the line feed added to every text) is never skipped,
    // so a reader standing on it sees an empty name or value, never the end.
    size_t skipBlanks(size_t i) const {
        while (i + 1 < text_.size()) {
            if (isWhitespace(text_[i])) ++i;
            else if (startsComment(i)) i = nextLineFeed(i);
            else break;
        }
        return i;
    }

    std::string readName() {
        cursor_ = skipBlanks(cursor_);
        if (at(cursor_) == '}') {
            ++cursor_;
            return "}";
        }
        size_t start = cursor_;
        while (!atEnd() && !isWhitespace(text_[cursor_]) && text_[cursor_] != '=') ++cursor_;
        return text_.substr(start, cursor_ - start);
    }

    bool closeSection() {
        if (prefix_.empty()) return false;
        // The search starts before the prefix's own final dot: "mode0.Level0." has 13 characters,
        // so it begins at index 11, finds the dot at 5 and leaves "mode0.". Section names are
        // never empty, so the subtraction cannot wrap.
        size_t cut = prefix_.rfind('.', prefix_.size() - 2);
        prefix_.resize(cut == std::string::npos ? 0 : cut + 1);
        return true;
    }

    bool readItemAfterName(const std::string& name) {
        cursor_ = skipBlanks(cursor_);
        if (at(cursor_) != '=') return false;
        cursor_ = skipBlanks(cursor_ + 1);
        std::string value;
        if (at(cursor_) == '{') {
            size_t inside = skipBlanks(cursor_ + 1);
            // A brace followed by a bracket opens a list kept as one value; otherwise it opens a
            // section, whose items the loop in readAll reads with the longer prefix.
            if (at(inside) != '[') {
                prefix_ += name + ".";
                ++cursor_;
                return true;
            }
            value = readListBlock(inside);
        } else {
            value = readValue();
        }
        if (atEnd() && !value.empty()) return false;  // ran off the end unterminated
        // A repeated key replaces the earlier value.
        entries_.insert_or_assign(prefix_ + name, std::move(value));
        return true;
    }

    std::string readValue() {
        char first = at(cursor_);
        if (first == '[') return readBracketed();
        if (first == '"') return readQuoted();
        // A closing brace ends a bare value without being consumed, so in { Count = 1} the next
        // readName still sees it and closes the section.
        size_t start = cursor_;
        while (!atEnd() && !isWhitespace(text_[cursor_]) && text_[cursor_] != '}') ++cursor_;
        return text_.substr(start, cursor_ - start);
    }

    std::string readBracketed() {
        size_t close = text_.find(']', cursor_ + 1);
        size_t end = close == std::string::npos ? text_.size() : close + 1;
        std::string value = text_.substr(cursor_, end - cursor_);
        cursor_ = end;
        return value;
    }

    // A quote preceded by a backslash does not close the value. A doubled
    // backslash is blanked in the working text as it is copied, so it comes out
    // as backslash + space and cannot escape a quote that follows it.
    std::string readQuoted() {
        std::string value(1, '"');
        size_t i = cursor_ + 1;
        for (; i < text_.size(); ++i) {
            char c = text_[i];
            if (c == '"' && text_[i - 1] != '\\') {
                value.push_back(c);
                cursor_ = i + 1;
                return value;
            }
            value.push_back(c);
            if (c == '\\' && at(i + 1) == '\\') {
                text_[i] = ' ';
                text_[i + 1] = ' ';
            }
        }
        cursor_ = i;
        return value;
    }

    // { [1 2] // note
    //   [3 4] }   is kept as {[1 2][3 4]}: only bracketed parts survive.
    std::string readListBlock(size_t start) {
        std::string value(1, '{');
        bool insideBrackets = false;
        size_t i = start;
        while (i < text_.size()) {
            char c = text_[i];
            // Braces and comment signs count only outside brackets; inside they are copied as part
            // of the list.
            if (insideBrackets) {
                value.push_back(c);
                insideBrackets = c != ']';
                ++i;
            } else if (c == '}') {
                ++i;
                value.push_back('}');
                cursor_ = i;
                return value;
            } else if (startsComment(i)) {
                i = nextLineFeed(i);
            } else {
                if (c == '[') {
                    value.push_back(c);
                    insideBrackets = true;
                }
                ++i;
            }
        }
        // The end came before the closing brace; the cursor now stands at the end, which makes
        // readItemAfterName reject the value.
        value.push_back('}');
        cursor_ = i;
        return value;
    }

    std::string& text_;
    ConfigEntries& entries_;
    size_t cursor_ = 0;
    std::string prefix_;
};

}  // namespace

bool readConfigItems(std::string& workingText, ConfigEntries& entries) {
    return ItemReader(workingText, entries).readAll();
}

}  // namespace config
