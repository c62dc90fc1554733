#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A loopback server that answers every connection with scripted bytes, for tests that need exact
// requests and broken answers. It answers once a connection's request has arrived (up to its blank
// line) and records that request.
class ScriptedHttpServer {
  public:
    enum class Pace { Whole, OneBytePerTurn };
    enum class End { Close, Reset, KeepOpen };

    // Listens on 127.0.0.1 on a free port; until told otherwise it never answers.
    ScriptedHttpServer();
    ~ScriptedHttpServer();

    void Answer(std::string bytes, Pace pace = Pace::Whole, End end = End::Close);
    void NeverAnswer();
    // Ends every open connection with an orderly close.
    void CloseAll();

    uint16_t Port() const;
    // http://127.0.0.1:PORT followed by the path.
    std::string Url(const std::string& path = "/Updates/orvak.xml") const;
    // The requests that have arrived whole so far, each up to its blank line.
    std::vector<std::string> Requests() const;
    // The connections accepted so far, whether or not their request has arrived.
    int Connections() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
