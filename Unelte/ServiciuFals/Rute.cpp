// The fake service's front: every request is recorded, may be made to misbehave, has its key checked,
// and is then answered by its endpoint.
#include <memory>
#include <utility>

#include "ServiciuFals/CitireJson.hpp"
#include "ServiciuFals/InchideConexiunea.hpp"
#include "ServiciuFals/Stare.hpp"

namespace serviciu_fals {

namespace {

// The status starts at 0, which stands for "not answered yet" until `Serveste` fills it in.
Cerere CopiaCererii(const httplib::Request& cerere) {
    Cerere copie{cerere.method, cerere.target, cerere.path, {}, cerere.body, 0};
    for (const auto& [nume, valoare] : cerere.headers) {
        // The HTTP library adds the peer's address among the headers; it did not come on the wire.
        if (nume == "REMOTE_ADDR" || nume == "REMOTE_PORT" || nume == "LOCAL_ADDR" || nume == "LOCAL_PORT") continue;
        copie.antete.emplace_back(nume, valoare);
    }
    return copie;
}

}  // namespace

void ServiciuFals::Stare::InregistreazaRutele() {
    const auto ruta = [this](Capat capat) {
        return [this, capat](const httplib::Request& cerere, httplib::Response& raspuns) {
            Serveste(cerere, raspuns, capat);
        };
    };
    // The library takes the first route that matches, so these must be registered before the
    // catch-all ones below.
    server->Post("/archicad/salut", ruta(&Stare::PrimesteSalutul));
    server->Get("/archicad/asteapta", ruta(&Stare::Asteapta));
    server->Post("/archicad/raspuns", ruta(&Stare::PrimesteRaspuns));
    server->Post("/archicad/actualizeaza", ruta(&Stare::Actualizeaza));
    server->Post("/archicad/eroare", ruta(&Stare::PrimesteEroarea));
    server->Post("/archicad/la-revedere", ruta(&Stare::LaRevedere));
    server->Post("/archicad/plansa", ruta(&Stare::PrimestePlansa));
    server->Post("/archicad/sablon-tpl", ruta(&Stare::PrimesteSablonul));
    server->Get("/archicad/sablon-tpl", ruta(&Stare::DaSablonul));
    server->Get("/archicad/actualizare", ruta(&Stare::DaActualizarea));
    server->Post("/archicad/jeton-asistent", ruta(&Stare::DaJetonul));
    // Every other path is recorded too, and answered 404.
    server->Get(".*", ruta(nullptr));
    server->Post(".*", ruta(nullptr));
}

// The first rule that fits the path and has uses left wins; an empty path fits every request.
// Called with `mutex` held, since it uses the rule up: with `ramase` 2 it serves two requests and
// is then passed over, while a negative count is never lowered and so never ends.
std::optional<Abatere> ServiciuFals::Stare::IaAbaterea(const std::string& cale) {
    for (auto& regula : abateri) {
        if (regula.ramase == 0 || (!regula.cale.empty() && regula.cale != cale)) continue;
        if (regula.ramase > 0) --regula.ramase;
        return regula.abatere;
    }
    return std::nullopt;
}

void ServiciuFals::Stare::Serveste(const httplib::Request& cerere, httplib::Response& iesire, Capat capat) {
    std::size_t index = 0;
    std::uint64_t generatie = 0;
    std::optional<Abatere> abatere;
    {
        std::unique_lock lacat(mutex);
        index = cereri.size();
        // `index` is good only until the next reset, so the count of resets is kept to check it at
        // the end.
        generatie = resetari;
        cereri.push_back(CopiaCererii(cerere));
        abatere = IaAbaterea(cerere.path);
        Anunta();

        if (abatere && abatere->fel == Abatere::Fel::Tine) {
            ++tinute;
            // Only a release that comes after this point frees the request; earlier ones don't
            // count. Once freed, it is answered like any other.
            const auto eliberare = eliberari;
            semnal.wait(lacat, [&] { return oprit || eliberari != eliberare; });
            --tinute;
            if (oprit) {
                lacat.unlock();
                InchideConexiunea(cerere);
                return;
            }
        }
    }

    // The request stays in the record with status 0, as no answer went out.
    if (abatere && abatere->fel == Abatere::Fel::Inchide) {
        InchideConexiunea(cerere);
        return;
    }

    Raspuns raspuns;
    // A scripted answer comes before the key check, and the key check before the path, so a wrong
    // key on an unknown path gets 401, not 404.
    if (abatere && abatere->fel == Abatere::Fel::Raspunde) {
        raspuns = {abatere->status, abatere->corp};
    } else if (cerere.get_header_value("Authorization") != "Bearer " + optiuni.cheie) {
        raspuns = Mesaj(401, "cheia de acces nu e valida");
    } else if (capat == nullptr) {
        raspuns = Mesaj(404, "nu exista aceasta cale");
    } else {
        // Called without the lock, because the endpoints take `mutex` themselves.
        raspuns = (this->*capat)(cerere);
    }
    Trimite(raspuns, abatere, iesire);

    const std::lock_guard lacat(mutex);
    // After a reset the same index could belong to another request, or to none.
    if (generatie == resetari) cereri[index].status = raspuns.status;
    Anunta();
}

void ServiciuFals::Stare::Trimite(const Raspuns& raspuns, const std::optional<Abatere>& abatere,
                                  httplib::Response& iesire) {
    iesire.status = raspuns.status;
    if (raspuns.corp.empty()) return;
    // `Tine` stands here for "send normally": its waiting is already over, and neither branch
    // below matches it.
    const auto fel = abatere ? abatere->fel : Abatere::Fel::Tine;
    if (fel == Abatere::Fel::Trunchiaza) {
        // The whole length is announced, half the body goes out, then the connection closes.
        auto jumatate = std::make_shared<std::string>(raspuns.corp.substr(0, raspuns.corp.size() / 2));
        iesire.set_content_provider(raspuns.corp.size(), raspuns.tip,
                                    [jumatate](std::size_t offset, std::size_t, httplib::DataSink& iesire_date) {
                                        if (offset == 0 && !jumatate->empty()) {
                                            iesire_date.write(jumatate->data(), jumatate->size());
                                        }
                                        return false;
                                    });
    } else if (fel == Abatere::Fel::Picura) {
        auto corp = std::make_shared<std::string>(raspuns.corp);
        const auto pauza = abatere->pauza;
        iesire.set_content_provider(
            corp->size(), raspuns.tip, [this, corp, pauza](std::size_t offset, std::size_t, httplib::DataSink& date) {
                // One byte for each call, with a pause after each but the last: 20 bytes at 100 ms
                // take about 1.9 s. Stopping the service cuts the pause short and ends the
                // transfer.
                if (!date.write(corp->data() + offset, 1)) return false;
                if (offset + 1 == corp->size()) return true;
                std::unique_lock lacat(mutex);
                return !semnal.wait_for(lacat, pauza, [this] { return oprit; });
            });
    } else {
        iesire.set_content(raspuns.corp, raspuns.tip);
    }
}

}  // namespace serviciu_fals
