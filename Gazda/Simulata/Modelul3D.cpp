/*
 * Turns the open project's floor plan elements into the tree the modeler hands out: a model, its
 * elements and their point clouds. Modelul3D walks the elements once, reads the point file an
 * object names, and wraps the results in small classes that answer the modeler's interfaces from
 * data they hold. The points sit behind shared pointers, so a cloud can be copied without copying
 * its points. The clouds of one model share a single counter, which their sources raise as points
 * are asked for and released.
 */
#include "Simulata/Modelul3D.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "Simulata/Fisiere.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// One object is both the clip and its point source, so GetPointSource can return itself and the
// two share one lifetime.
class SursaNorului final : public ModelerAPI::IPointSource, public ModelerAPI::IPointCloudClip {
public:
    SursaNorului(NorGazda nor, std::shared_ptr<ContorNori> contor) : nor_(std::move(nor)), contor_(std::move(contor)) {}
    std::uint32_t GetPointCount() const override { return nor_.numar; }
    // A cloud without bytes gives null and is not counted as a request, while ReleasePoints counts
    // each call. Releasing frees nothing: the points live as long as some copy of `octeti` does.
    const void* GetPoints() override {
        if (!nor_.octeti) return nullptr;
        ++contor_->cereri;
        return nor_.octeti.get();
    }
    void ReleasePoints() override { ++contor_->eliberari; }
    ModelerAPI::IPointSource* GetPointSource() override { return this; }
    const PC::Matrix& Matricea() const { return nor_.matrice; }

private:
    NorGazda nor_;
    std::shared_ptr<ContorNori> contor_;
};

class NorulModelului final : public ModelerAPI::DatePointCloud {
public:
    NorulModelului(NorGazda nor, std::shared_ptr<ContorNori> contor) : sursa_(std::move(nor), std::move(contor)) {}
    ModelerAPI::IPointCloudClip* GetClip() const override { return &sursa_; }
    // Only the model's system gets the cloud's own matrix; for another system the caller receives
    // a default PC::Matrix.
    PC::Matrix GetDataToTargetTransformation(int sistem) const override {
        return sistem == ModelerAPI::kSistemModel ? sursa_.Matricea() : PC::Matrix{};
    }

private:
    // Mutable because the const GetClip has to hand out a non-const pointer. That pointer leads
    // into this object, so it is valid only while the cloud lives.
    mutable SursaNorului sursa_;
};

class ElementulModelului final : public ModelerAPI::DateElement {
public:
    ElementulModelului(GS::Guid guid, std::vector<std::shared_ptr<const ModelerAPI::DatePointCloud>> nori)
        : guid_(guid), nori_(std::move(nori)) {}
    API_Guid GetElemGuid() const override { return guid_; }
    std::int32_t GetPointCloudCount() const override { return static_cast<std::int32_t>(nori_.size()); }
    // Indices run from 1 to the count, so 0 and count + 1 both give null. The test comes before
    // the subtraction, which would otherwise wrap round as an unsigned number.
    std::shared_ptr<const ModelerAPI::DatePointCloud> GetPointCloud(std::int32_t index) const override {
        if (index < 1 || index > GetPointCloudCount()) return nullptr;
        return nori_[static_cast<std::size_t>(index - 1)];
    }

private:
    GS::Guid guid_;
    std::vector<std::shared_ptr<const ModelerAPI::DatePointCloud>> nori_;
};

class ModelulGazdei final : public ModelerAPI::DateModel {
public:
    explicit ModelulGazdei(std::vector<std::shared_ptr<const ModelerAPI::DateElement>> elemente)
        : elemente_(std::move(elemente)) {}
    std::int32_t GetElementCount() const override { return static_cast<std::int32_t>(elemente_.size()); }
    std::shared_ptr<const ModelerAPI::DateElement> GetElement(std::int32_t index) const override {
        if (index < 1 || index > GetElementCount()) return nullptr;
        return elemente_[static_cast<std::size_t>(index - 1)];
    }

private:
    std::vector<std::shared_ptr<const ModelerAPI::DateElement>> elemente_;
};

// The point file beside the project file (a name without a folder), or as given when it is a whole path.
platforma::TextLat CaleaNorului(const Model& model, const std::string& nume) {
    const std::filesystem::path dat = CaleNativa(platforma::Utf16DinUtf8(nume));
    // A project without a path has no folder to look in, so the name is then used as it stands.
    if (dat.is_absolute() || model.proiect.cale.empty()) return platforma::Utf16DinUtf8(nume);
    // With the project at /a/casa.pln, the name nor.xyz becomes /a/nor.xyz.
    const std::u8string langa = (CaleNativa(model.proiect.cale).parent_path() / dat).u8string();
    return platforma::Utf16DinUtf8(std::string(langa.begin(), langa.end()));
}

}  // namespace

NorGazda NorDinPuncte(std::vector<PunctNor> puncte, const PC::Matrix& matrice) {
    auto tinut = std::make_shared<std::vector<PunctNor>>(std::move(puncte));
    NorGazda nor;
    nor.numar = static_cast<std::uint32_t>(tinut->size());
    // The pointer aims at the bytes but shares ownership of the vector, so the vector is destroyed
    // with the last copy of `octeti`. For an empty list data() may be null, and GetPoints then
    // returns null.
    nor.octeti = std::shared_ptr<const unsigned char>(tinut, reinterpret_cast<const unsigned char*>(tinut->data()));
    nor.matrice = matrice;
    return nor;
}

// Points are appended to `puncte` without clearing it, and those read before a bad line stay there
// after a false return. The caller should use the list only on true.
bool CitestePuncteleNorului(const platforma::TextLat& cale, std::vector<PunctNor>& puncte) {
    std::ifstream fisier(CaleNativa(cale));
    if (!fisier) return false;
    std::string linie;
    while (std::getline(fisier, linie)) {
        // The "\r" lets the blank lines of a file with CRLF endings be skipped too.
        if (linie.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream in(linie);
        double v[6] = {};
        int citite = 0;
        while (citite < 6 && in >> v[citite]) ++citite;
        std::string rest;
        // Four or five numbers are neither a bare point nor a coloured one, and a seventh is
        // caught by reading `rest`. One such line refuses the whole file.
        if ((citite != 3 && citite != 6) || (in >> rest) || !std::isfinite(v[0]) || !std::isfinite(v[1]) ||
            !std::isfinite(v[2]))
            return false;
        PunctNor p{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), 0};
        if (citite == 6) {
            // Written as a negated range so that a NaN would fail as well; the casts below then
            // always fit in a byte.
            for (int i = 3; i < 6; ++i)
                if (!(v[i] >= 0.0 && v[i] <= 255.0)) return false;
            // Fractions are cut off, then red goes highest: 255 128 0 gives 0xFF8000.
            p.culoare = (static_cast<std::uint32_t>(v[3]) << 16) | (static_cast<std::uint32_t>(v[4]) << 8) |
                        static_cast<std::uint32_t>(v[5]);
        }
        puncte.push_back(p);
    }
    return true;
}

ModelerAPI::Model Modelul3D(const Model& model, bool (*in_3d)(TipElement), const NoriAdaugati& adaugati,
                            std::shared_ptr<ContorNori> contor) {
    std::vector<std::shared_ptr<const ModelerAPI::DateElement>> elemente;
    for (const Element& element : model.elemente) {
        if (element.baza != IdBaza::Plan || !in_3d(element.tip)) continue;
        std::vector<std::shared_ptr<const ModelerAPI::DatePointCloud>> nori;
        const std::string fisier = element.tip == TipElement::Obiect ? element.tipizate.Ale<CampuriObiect>().nor_citit() : "";
        if (!fisier.empty()) {
            std::vector<PunctNor> puncte;
            // A point file that cannot be read costs the element only this cloud; the element
            // itself is still listed.
            if (CitestePuncteleNorului(CaleaNorului(model, fisier), puncte)) {
                const Etaj* etaj = CautaEtajul(model, element.etaj);
                PC::Matrix m;
                // The last column carries the shift: an object at (3, 2) on a story at level 2.8
                // gets 3, 2 and 2.8. A story that is not found counts as level 0.
                m.m[0][3] = static_cast<float>(element.pozitie.x);
                m.m[1][3] = static_cast<float>(element.pozitie.y);
                m.m[2][3] = static_cast<float>(etaj != nullptr ? etaj->nivel : 0.0);
                nori.push_back(std::make_shared<NorulModelului>(NorDinPuncte(std::move(puncte), m), contor));
            }
        }
        if (const auto gasiti = adaugati.find(element.guid); gasiti != adaugati.end())
            for (const NorGazda& nor : gasiti->second) nori.push_back(std::make_shared<NorulModelului>(nor, contor));
        // Elements without clouds are added too, so the indices follow the filtered elements and
        // not just those with points.
        elemente.push_back(std::make_shared<ElementulModelului>(element.guid, std::move(nori)));
    }
    return ModelerAPI::Model(std::make_shared<ModelulGazdei>(std::move(elemente)));
}

}  // namespace simulata
