#pragma once
// The host's modeler as the add-on reads it: the 3D model (its elements by index from 1), an element (the GUID
// of the model element it comes from, its point clouds by index from 1), a point cloud (its clip and its
// transformation from the cloud's own coordinates to the model's) and the clip's point source. The records are
// thin handles over the host's data, which the host implements (the Date* interfaces) and shares with them; an
// empty handle answers as nothing. The sight and the attribute reader of the model export are the host's too.
#include <cstdint>
#include <memory>

#include "Api/Elemente.hpp"

namespace PC {

// From a cloud's data coordinates to the target's: 3 rows of 4, X = m[0][0]·x + m[0][1]·y + m[0][2]·z + m[0][3].
struct Matrix {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};

}  // namespace PC

namespace ModelerAPI {

// The points of a clip: their count, their packed array (16 bytes a point: x, y, z as 32-bit floats in the
// cloud's coordinates, then a 32-bit word whose low 24 bits are the colour), or null when the host has none to
// give, and the release that hands them back, once after each request that gave them.
class IPointSource {
public:
    virtual std::uint32_t GetPointCount() const = 0;
    virtual const void* GetPoints() = 0;
    virtual void ReleasePoints() = 0;

protected:
    ~IPointSource() = default;
};

// What of a cloud is shown: its point source, or null.
class IPointCloudClip {
public:
    virtual IPointSource* GetPointSource() = 0;

protected:
    ~IPointCloudClip() = default;
};

// Coordinate systems of a cloud's transformation: its own data's, the model's.
inline constexpr int kSistemDate = 0;
inline constexpr int kSistemModel = 1;

// The host's side of the handles below.
class DatePointCloud {
public:
    virtual ~DatePointCloud() = default;
    virtual IPointCloudClip* GetClip() const = 0;
    virtual PC::Matrix GetDataToTargetTransformation(int sistem) const = 0;
};
class DateElement {
public:
    virtual ~DateElement() = default;
    virtual API_Guid GetElemGuid() const = 0;
    virtual std::int32_t GetPointCloudCount() const = 0;
    virtual std::shared_ptr<const DatePointCloud> GetPointCloud(std::int32_t index) const = 0;  // from 1
};
class DateModel {
public:
    virtual ~DateModel() = default;
    virtual std::int32_t GetElementCount() const = 0;
    virtual std::shared_ptr<const DateElement> GetElement(std::int32_t index) const = 0;  // from 1
};

class PointCloud {
public:
    PointCloud() = default;
    explicit PointCloud(std::shared_ptr<const DatePointCloud> date) : date_(std::move(date)) {}
    IPointCloudClip* GetClip() const { return date_ ? date_->GetClip() : nullptr; }
    PC::Matrix GetDataToTargetTransformation(int sistem) const {
        return date_ ? date_->GetDataToTargetTransformation(sistem) : PC::Matrix{};
    }

private:
    std::shared_ptr<const DatePointCloud> date_;
};

class Element {
public:
    Element() = default;
    explicit Element(std::shared_ptr<const DateElement> date) : date_(std::move(date)) {}
    API_Guid GetElemGuid() const { return date_ ? date_->GetElemGuid() : API_Guid{}; }
    std::int32_t GetPointCloudCount() const { return date_ ? date_->GetPointCloudCount() : 0; }
    void GetPointCloud(std::int32_t index, PointCloud* nor) const {
        if (nor != nullptr) *nor = PointCloud(date_ ? date_->GetPointCloud(index) : nullptr);
    }

private:
    std::shared_ptr<const DateElement> date_;
};

// A model; an empty one (new, or assigned one) has no element.
class Model {
public:
    Model() = default;
    explicit Model(std::shared_ptr<const DateModel> date) : date_(std::move(date)) {}
    std::int32_t GetElementCount() const { return date_ ? date_->GetElementCount() : 0; }
    void GetElement(std::int32_t index, Element* element) const {
        if (element != nullptr) *element = Element(date_ ? date_->GetElement(index) : nullptr);
    }

private:
    std::shared_ptr<const DateModel> date_;
};

}  // namespace ModelerAPI

namespace Modeler {

// What the model export looks through: the host's, shared.
class Sight {
public:
    virtual ~Sight() = default;
};
using SightPtr = std::shared_ptr<Sight>;

// The materials' and the other attributes' reader the export asks for; made and freed by the host.
class IAttributeReader {
public:
    virtual ~IAttributeReader() = default;
};

}  // namespace Modeler
