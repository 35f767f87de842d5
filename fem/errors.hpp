#pragma once
// The error values of the finite-element engine and their English texts.
//
// Every failing engine operation returns a FemError. Two inner errors feed it: SolverError from
// the linear solvers and ElementError from the element computations. Each error is a variant of
// small records (kind = alternative, data = its fields); `to_string` writes the display text and
// never fails, whatever the field values. Real numbers are written through qv::text.

#include "core/model/ids.hpp"
#include "fem/dof.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// An element that cannot be formed. Lengths in m, forces in N.
struct ElementError {
    struct NonFiniteCoordinate {
        friend bool operator==(const NonFiniteCoordinate&, const NonFiniteCoordinate&) = default;
    };
    struct TooShort {
        double length = 0.0;
        friend bool operator==(const TooShort&, const TooShort&) = default;
    };
    struct ReleaseMechanism {
        friend bool operator==(const ReleaseMechanism&, const ReleaseMechanism&) = default;
    };
    struct NonFiniteAxialForce {
        double axial_force = 0.0;
        friend bool operator==(const NonFiniteAxialForce&, const NonFiniteAxialForce&) = default;
    };
    struct ReleasedStiffnessLost {
        double axial_force = 0.0;
        friend bool operator==(const ReleasedStiffnessLost&, const ReleasedStiffnessLost&) = default;
    };
    // name is a static symbol: "EA", "EI" or "GA_s".
    struct InvalidProperty {
        std::string_view name;
        double value = 0.0;
        friend bool operator==(const InvalidProperty&, const InvalidProperty&) = default;
    };

    using Detail = std::variant<NonFiniteCoordinate, TooShort, ReleaseMechanism, NonFiniteAxialForce,
                                ReleasedStiffnessLost, InvalidProperty>;
    Detail detail;

    // Implicit from any of the alternatives above.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, ElementError> && std::is_constructible_v<Detail, T>)
        ElementError(T&& d)
        : detail(std::forward<T>(d)) {}

    // The record of alternative T, or nullptr.
    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&detail);
    }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(detail);
    }

    friend bool operator==(const ElementError&, const ElementError&) = default;
};

// How a singular matrix was found and which of its indices take part in the free motion.
struct SingularityDiagnosis {
    std::vector<std::size_t> dofs;  // matrix indices, ascending; may be empty
    std::string_view reason;        // static text
    bool localized = false;         // true when dofs names the motion

    friend bool operator==(const SingularityDiagnosis&, const SingularityDiagnosis&) = default;
};

// A failure of the sparse linear solver. Indices are 0-based positions in the matrix or vector
// handed to the solver, not global degree-of-freedom numbers.
struct SolverError {
    struct DimensionMismatch {
        std::size_t rows = 0;
        std::size_t cols = 0;
        std::size_t rhs = 0;
        friend bool operator==(const DimensionMismatch&, const DimensionMismatch&) = default;
    };
    struct NonFiniteStiffness {
        std::size_t row = 0;
        std::size_t col = 0;
        friend bool operator==(const NonFiniteStiffness&, const NonFiniteStiffness&) = default;
    };
    struct NonFiniteRhs {
        std::size_t index = 0;
        friend bool operator==(const NonFiniteRhs&, const NonFiniteRhs&) = default;
    };
    // row <= col.
    struct NotSymmetric {
        std::size_t row = 0;
        std::size_t col = 0;
        friend bool operator==(const NotSymmetric&, const NotSymmetric&) = default;
    };
    struct Singular {
        SingularityDiagnosis diagnosis;
        friend bool operator==(const Singular&, const Singular&) = default;
    };
    struct NonFiniteSolution {
        std::size_t index = 0;
        friend bool operator==(const NonFiniteSolution&, const NonFiniteSolution&) = default;
    };
    struct ResidualTooLarge {
        double residual = 0.0;
        double gate = 0.0;
        friend bool operator==(const ResidualTooLarge&, const ResidualTooLarge&) = default;
    };
    struct Backend {
        std::string message;
        friend bool operator==(const Backend&, const Backend&) = default;
    };

    using Detail = std::variant<DimensionMismatch, NonFiniteStiffness, NonFiniteRhs, NotSymmetric, Singular,
                                NonFiniteSolution, ResidualTooLarge, Backend>;
    Detail detail;

    // Implicit from any of the alternatives above.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, SolverError> && std::is_constructible_v<Detail, T>)
        SolverError(T&& d)
        : detail(std::forward<T>(d)) {}

    // Out of line: g++ 12 warns falsely (-Wmaybe-uninitialized) about inlined moves of this
    // variant into the records that hold it.
    SolverError(const SolverError&);
    SolverError(SolverError&&) noexcept;
    SolverError& operator=(const SolverError&);
    SolverError& operator=(SolverError&&) noexcept;
    ~SolverError();

    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&detail);
    }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(detail);
    }

    friend bool operator==(const SolverError&, const SolverError&) = default;
};

// Reasons of FemError::ThermalLoadNotApplicable.
namespace thermal_reason {
inline constexpr std::string_view no_expansion = "the material has no thermal expansion coefficient";
inline constexpr std::string_view truss_gradient = "a truss member cannot carry a temperature gradient";
inline constexpr std::string_view no_depth = "the section has no depth for a temperature gradient";
}  // namespace thermal_reason

// The vectors and blocks whose sizes the engine checks (FemError::DimensionMismatch).
enum class SizeCheck : std::uint8_t {
    SparseProductVector,             // "vector multiplied by a sparse matrix"
    PartitionSize,                   // "partition size"
    DofMapLength,                    // "DOF map length"
    FreeDisplacements,               // "free displacement vector u_f"
    PrescribedDisplacements,         // "prescribed displacement vector u_c"
    FreeLoads,                       // "free load vector F_f"
    ConstrainedLoads,                // "constrained load vector F_c"
    KffRows,                         // "K_ff rows"
    KffColumns,                      // "K_ff columns"
    KfcRows,                         // "K_fc rows"
    KfcColumns,                      // "K_fc columns"
    KcfRows,                         // "K_cf rows"
    KcfColumns,                      // "K_cf columns"
    KccRows,                         // "K_cc rows"
    KccColumns,                      // "K_cc columns"
    LoadVectorLength,                // "F length"
    ConstrainedDisplacementsLength,  // "u_c length"
    AxialForceCount,                 // "axial force count"
    ExtendedDisplacements,           // "extended displacement vector"
    ElementIndex,                    // "element index"
    SuperposedDofMap,                // "DOF map of a superposed solution"
    SuperposedDisplacements,         // "displacement vector of a superposed solution"
    ReferenceDofMap,                 // "DOF map of the reference solution"
    RotatedReactionIndex,            // "rotated reaction equation index"
    ConstrainedEquationIndex,        // "constrained equation index"
    SpringEquationIndex,             // "spring equation index"
};
// The description in the error's text, e.g. "partition size".
std::string_view size_check_text(SizeCheck check);

// The engine's error. Copyable whole. The texts of Singular, NotConverged and
// TangentNotPositiveDefinite begin with their diagnostic code ("FEM002: ", "FEM011: ",
// "FEM012: "); no other text begins with a code.
struct FemError {
    struct MemberReferenceMissing {
        MemberId member;
        EntityRef target;
        friend bool operator==(const MemberReferenceMissing&, const MemberReferenceMissing&) = default;
    };
    struct Element {
        MemberId member;
        ElementError error;
        friend bool operator==(const Element&, const Element&) = default;
    };
    struct NotFound {
        EntityRef target;
        friend bool operator==(const NotFound&, const NotFound&) = default;
    };
    struct NodalLoadOnMissingDof {
        NodalLoadId load;
        DofRef dof;
        friend bool operator==(const NodalLoadOnMissingDof&, const NodalLoadOnMissingDof&) = default;
    };
    struct DofMissing {
        DofRef dof;
        friend bool operator==(const DofMissing&, const DofMissing&) = default;
    };
    struct DimensionMismatch {
        SizeCheck what;
        std::size_t expected = 0;
        std::size_t actual = 0;
        friend bool operator==(const DimensionMismatch&, const DimensionMismatch&) = default;
    };
    struct NonFiniteNodalLoad {
        NodalLoadId load;
        friend bool operator==(const NonFiniteNodalLoad&, const NonFiniteNodalLoad&) = default;
    };
    struct NonFiniteMemberLoad {
        MemberLoadId load;
        friend bool operator==(const NonFiniteMemberLoad&, const NonFiniteMemberLoad&) = default;
    };
    // length: the member length in m.
    struct MemberLoadOutOfRange {
        MemberLoadId load;
        double length = 0.0;
        friend bool operator==(const MemberLoadOutOfRange&, const MemberLoadOutOfRange&) = default;
    };
    // reason: one of thermal_reason.
    struct ThermalLoadNotApplicable {
        MemberLoadId load;
        std::string_view reason;
        friend bool operator==(const ThermalLoadNotApplicable&, const ThermalLoadNotApplicable&) = default;
    };
    struct PrescribedDisplacementNotRestrained {
        LoadCaseId load_case;
        DofRef dof;
        friend bool operator==(const PrescribedDisplacementNotRestrained&,
                               const PrescribedDisplacementNotRestrained&) = default;
    };
    struct MemberLoadOnMissingMember {
        MemberLoadId load;
        MemberId member;
        friend bool operator==(const MemberLoadOnMissingMember&, const MemberLoadOnMissingMember&) = default;
    };
    struct NonFiniteSelfWeight {
        MemberId member;
        friend bool operator==(const NonFiniteSelfWeight&, const NonFiniteSelfWeight&) = default;
    };
    struct ModelChanged {
        std::uint64_t built = 0;
        std::uint64_t current = 0;
        friend bool operator==(const ModelChanged&, const ModelChanged&) = default;
    };
    struct SparseAssembly {
        enum class Kind : std::uint8_t { EntryOutside, IndexOverflow, OutOfMemory, InvalidPattern };
        Kind kind = Kind::InvalidPattern;
        // EntryOutside: the entry and the size of the matrix it lies outside.
        std::size_t row = 0;
        std::size_t col = 0;
        std::size_t nrows = 0;
        std::size_t ncols = 0;
        friend bool operator==(const SparseAssembly&, const SparseAssembly&) = default;
    };
    // A node inside a member (one its subdivision added): the member and the distance from
    // the member's start node (m).
    struct InnerNode {
        MemberId member;
        double x = 0.0;
        friend bool operator==(const InnerNode&, const InnerNode&) = default;
    };
    // reason is a static text; the display lists at most eight dofs, a dof of an inner node as
    // "{dof} of member {id} at x = {x} m".
    struct Singular {
        std::vector<DofRef> dofs;
        std::string_view reason;
        bool localized = false;
        std::map<NodeId, InnerNode> inner_nodes{};
        friend bool operator==(const Singular&, const Singular&) = default;
    };
    struct NotConverged {
        std::uint32_t iterations = 0;
        double displacement_change = 0.0;
        double residual = 0.0;
        friend bool operator==(const NotConverged&, const NotConverged&) = default;
    };
    struct TangentNotPositiveDefinite {
        std::uint32_t iteration = 0;
        std::optional<MemberId> member;
        friend bool operator==(const TangentNotPositiveDefinite&,
                               const TangentNotPositiveDefinite&) = default;
    };
    struct NumericalFailure {
        SolverError error;
        std::optional<DofRef> at;
        friend bool operator==(const NumericalFailure&, const NumericalFailure&) = default;
    };

    using Detail =
        std::variant<MemberReferenceMissing, Element, NotFound, NodalLoadOnMissingDof, DofMissing,
                     DimensionMismatch, NonFiniteNodalLoad, NonFiniteMemberLoad, MemberLoadOutOfRange,
                     ThermalLoadNotApplicable, PrescribedDisplacementNotRestrained, MemberLoadOnMissingMember,
                     NonFiniteSelfWeight, ModelChanged, SparseAssembly, Singular, NotConverged,
                     TangentNotPositiveDefinite, NumericalFailure>;
    Detail detail;

    // Implicit from any of the alternatives above.
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, FemError> && std::is_constructible_v<Detail, T>)
        FemError(T&& d)
        : detail(std::forward<T>(d)) {}

    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&detail);
    }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(detail);
    }

    // Converts a linear-solver failure. dof_map lists the DofRef of every global index and free
    // is the free list of the partition whose free-free block went to the solver, so matrix
    // index i stands for global index free[i]. Indices without a DofRef are dropped from a
    // singular diagnosis and give no `at` otherwise.
    static FemError from_solver_error(const SolverError& error, std::span<const DofRef> dof_map,
                                      std::span<const std::size_t> free);

    friend bool operator==(const FemError&, const FemError&) = default;
};

std::string to_string(const ElementError& error);
std::string to_string(const SolverError& error);
std::string to_string(const FemError& error);

}  // namespace qv
