#pragma once
// Error reports for the service: logged at once, and queued the first time a kind of error (its place
// and type) is seen in a run. The connection thread sends the queue at each poll turn.
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>

namespace legatura {

struct RaportEroare {
    std::string tip;      // the error's kind: an exception's type name, "GSErrCode " + code, ...
    std::string mesaj;    // at most 2000 bytes
    std::string detalii;  // at most 12000 bytes
    std::string loc;      // where it happened: "Initialize", "comanda." + name, ...
};

class CoadaRapoarte {
public:
    static constexpr std::size_t kMaximChei = 20;
    static constexpr std::size_t kMaximMesaj = 2000;
    static constexpr std::size_t kMaximDetalii = 12000;

    // Queues the report when its place and type are new in this run and fewer than 20 kinds are known.
    void Adauga(const std::string& loc, const std::string& tip, const std::string& mesaj, const std::string& detalii);

    // Moves the oldest report into `raport`; false when the queue is empty.
    bool IaUrmatorul(RaportEroare& raport);

private:
    std::mutex MutexulRapoartelor;
    std::deque<RaportEroare> coada_;
    std::set<std::string> vazute_;  // loc + "|" + tip, never emptied while the add-on is loaded
};

// The add-on's one queue.
CoadaRapoarte& CoadaRapoartelor();

// Logs loc + " EROARE: " + tip + ": " + mesaj and queues the report as above. Never throws.
void RaporteazaEroare(const std::string& loc, const std::string& tip, const std::string& mesaj,
                      const std::string& detalii);

bool IaUrmatorulRaport(legatura::RaportEroare& raport);

}  // namespace legatura
