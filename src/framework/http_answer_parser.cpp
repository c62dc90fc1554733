#include "framework/http_answer_parser.h"

#include <algorithm>
#include <cstring>

#include "framework/text.h"

namespace framework {

namespace {

constexpr std::string_view kVersionPrefix = "HTTP/";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isTokenChar(char c) {
    if (c <= ' ' || c == 127) return false;
    return std::strchr("\"(),/:;<=>?@[\\]{}", c) == nullptr;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Digits only; a value beyond the limit is kept as limit + 1, so it cannot overflow.
bool parseLength(std::string_view text, int64_t limit, int64_t& length) {
    if (text.empty()) return false;
    length = 0;
    for (char c : text) {
        if (!isDigit(c)) return false;
        if (length <= limit) length = length * 10 + (c - '0');
    }
    length = std::min(length, limit + 1);
    return true;
}

}  // namespace

HttpAnswerParser::HttpAnswerParser(int64_t maxBytes) : maxBytes_(maxBytes) {}

HttpAnswerParser::State HttpAnswerParser::Feed(std::string_view bytes) {
    if (state_ != State::Reading) return state_;
    if (section_ != Section::Body) feedHeaderBytes(bytes);
    if (state_ == State::Reading && section_ == Section::Body) feedBodyBytes(bytes);
    return state_;
}

HttpAnswerParser::State HttpAnswerParser::Close() {
    if (state_ != State::Reading) return state_;
    const bool ended = section_ == Section::Body && contentLength_ < 0;
    state_ = ended ? State::Complete : State::Truncated;
    return state_;
}

// Consumes the bytes up to the end of the header section, leaving the rest for the body.
void HttpAnswerParser::feedHeaderBytes(std::string_view& bytes) {
    while (!bytes.empty() && section_ != Section::Body) {
        const size_t newline = bytes.find('\n');
        const size_t taken = newline == std::string_view::npos ? bytes.size() : newline + 1;
        headerBytes_ += static_cast<int64_t>(taken);
        if (headerBytes_ > maxBytes_) {
            state_ = State::TooLarge;
            return;
        }
        line_.append(bytes.substr(0, newline == std::string_view::npos ? bytes.size() : newline));
        bytes.remove_prefix(taken);
        if (newline == std::string_view::npos) {
            // Junk in place of a status line fails at once rather than after a megabyte.
            if (section_ == Section::StatusLine && !statusLinePrefixPlausible()) {
                state_ = State::NotHttp;
            }
            return;
        }
        std::string_view line = line_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        bool good = true;
        if (section_ == Section::StatusLine) {
            good = readStatusLine(line);
            section_ = Section::HeaderLines;
        } else if (line.empty()) {
            endOfHeaders();
        } else {
            good = readHeaderLine(line);
        }
        line_.clear();
        if (!good) {
            state_ = State::NotHttp;
            return;
        }
        if (state_ != State::Reading) return;
    }
}

void HttpAnswerParser::feedBodyBytes(std::string_view bytes) {
    if (contentLength_ >= 0) {
        const auto missing = static_cast<size_t>(contentLength_) - body_.size();
        body_.append(bytes.substr(0, missing));
        if (body_.size() == static_cast<size_t>(contentLength_)) state_ = State::Complete;
        return;
    }
    if (headerBytes_ + static_cast<int64_t>(body_.size() + bytes.size()) > maxBytes_) {
        state_ = State::TooLarge;
        return;
    }
    body_.append(bytes);
}

bool HttpAnswerParser::statusLinePrefixPlausible() const {
    const size_t n = std::min(line_.size(), kVersionPrefix.size());
    return std::string_view(line_).substr(0, n) == kVersionPrefix.substr(0, n);
}

// "HTTP/" digit "." digit, a blank, three digits, then the end or a blank and any reason.
bool HttpAnswerParser::readStatusLine(std::string_view line) {
    if (line.substr(0, kVersionPrefix.size()) != kVersionPrefix) return false;
    line.remove_prefix(kVersionPrefix.size());
    if (line.size() < 7) return false;
    if (!isDigit(line[0]) || line[1] != '.' || !isDigit(line[2]) || line[3] != ' ') return false;
    if (!isDigit(line[4]) || !isDigit(line[5]) || !isDigit(line[6])) return false;
    if (line.size() > 7 && line[7] != ' ') return false;
    status_ = (line[4] - '0') * 100 + (line[5] - '0') * 10 + (line[6] - '0');
    return true;
}

bool HttpAnswerParser::readHeaderLine(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), isTokenChar)) return false;
    const std::string_view value = trimBlanks(line.substr(colon + 1));
    if (StringEquals(std::string(name), "Content-Length")) {
        int64_t length = 0;
        if (!parseLength(value, maxBytes_, length)) return false;
        if (contentLength_ >= 0 && contentLength_ != length) return false;
        contentLength_ = length;
    }
    headers_.Append(std::string(name), std::string(value));
    return true;
}

void HttpAnswerParser::endOfHeaders() {
    section_ = Section::Body;
    if (contentLength_ < 0) return;
    if (headerBytes_ + contentLength_ > maxBytes_) {
        state_ = State::TooLarge;
    } else if (contentLength_ == 0) {
        state_ = State::Complete;
    }
}

}  // namespace framework
