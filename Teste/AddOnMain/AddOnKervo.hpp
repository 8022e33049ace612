#pragma once
// The stand-in host with the real add-on loaded in this process. When it goes, the add-on is unloaded and
// the test checks that it kept the host's rules: no call from a wrong thread, every host memory block
// released. The log and the report queue are shared by the whole process, so the fixture reads only what
// was written and queued since it began.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Simulata/Gazda/Gazda.hpp"
#include "jurnal/Rapoarte.hpp"

namespace teste {

class AddOnKervo {
public:
    // `inainte` runs on the host before the add-on loads (host controls for the loading itself).
    explicit AddOnKervo(const std::function<void(simulata::Gazda&)>& inainte = {});
    ~AddOnKervo();
    AddOnKervo(const AddOnKervo&) = delete;
    AddOnKervo& operator=(const AddOnKervo&) = delete;

    // Loads the add-on again into the same host, as a restart of the host does.
    const simulata::PornireAddOn& Incarca();

    // The texts of the log lines written since the fixture began, without their time and thread.
    std::vector<std::string> Jurnalul() const;
    // How many of them are exactly `text`.
    long Numar(const std::string& text) const;
    // The reports queued since the fixture began and not taken yet; taking them empties the queue.
    std::vector<legatura::RaportEroare> Rapoartele();

private:
    std::uint64_t inceputul_jurnalului_ = 0;  // set while loading, so declared first

public:
    simulata::Gazda gazda;
    const simulata::PornireAddOn& pornire;
};

// The texts of the log lines of the add-on's log file from byte `de_la` on.
std::vector<std::string> RandurileJurnalului(std::uint64_t de_la);

// True when the texts appear in `randuri` in this order (others may stand between them).
bool InOrdine(const std::vector<std::string>& randuri, const std::vector<std::string>& texte);

}  // namespace teste
