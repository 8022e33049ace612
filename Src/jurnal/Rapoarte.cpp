/*
 * Logs an error, then queues it for a later reader, one report for each pair of place and type.
 * RaporteazaEroare writes the log line before it queues, so a repeat that the queue drops has
 * still been logged. Adding and taking share one lock, so they may run on different threads.
 */
#include "jurnal/Rapoarte.hpp"

#include "jurnal/Jurnal.hpp"
#include "text/Text.hpp"

namespace legatura {

void CoadaRapoarte::Adauga(const std::string& loc, const std::string& tip, const std::string& mesaj,
                           const std::string& detalii) {
    std::lock_guard<std::mutex> blocare(MutexulRapoartelor);
    if (vazute_.size() >= kMaximChei) return;
    // The key outlives its report: taking the report from the queue does not make the pair new
    // again, and neither does a different message.
    if (!vazute_.insert(loc + "|" + tip).second) return;
    coada_.push_back(RaportEroare{tip, platforma::TaieUtf8(mesaj, kMaximMesaj),
                                  platforma::TaieUtf8(detalii, kMaximDetalii), loc});
}

bool CoadaRapoarte::IaUrmatorul(RaportEroare& raport) {
    std::lock_guard<std::mutex> blocare(MutexulRapoartelor);
    if (coada_.empty()) return false;
    raport = std::move(coada_.front());
    coada_.pop_front();
    return true;
}

CoadaRapoarte& CoadaRapoartelor() {
    static CoadaRapoarte coada;
    return coada;
}

void RaporteazaEroare(const std::string& loc, const std::string& tip, const std::string& mesaj,
                      const std::string& detalii) {
    try {
        ScrieInJurnal(TextDinAfara(loc) + " EROARE: " + tip + ": " + TextDinAfara(mesaj));
        legatura::CoadaRapoartelor().Adauga(loc, tip, mesaj, detalii);
    } catch (...) {
        // A report is best-effort: running out of memory here must not take the caller down.
    }
}

bool IaUrmatorulRaport(legatura::RaportEroare& raport) { return legatura::CoadaRapoartelor().IaUrmatorul(raport); }

}  // namespace legatura
