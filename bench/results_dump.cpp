// Prints every number of the analysis results of a set of fixed models, in hexadecimal floating
// point, so that two builds can be compared for bit-identical results (diff the outputs): the
// portal frames of the benchmarks (first order with a combination, second order, buckling with
// both eigen-solvers), small frames with every kind of load, release and support, and the bytes of
// a project file written, read back and written again.
//
//   results_dump [--quick] > results.txt
//
// With QV_SHARED_MEMBER_WORK in the environment the work over the members is shared out among
// threads, as the window's analysis does it.
#include "analysis/buckling.hpp"
#include "analysis/results.hpp"
#include "analysis/run.hpp"
#include "bench/portal_model.hpp"
#include "core/model/model.hpp"
#include "core/parallel/shares.hpp"
#include "fem/allocator.hpp"
#include "io/project_file.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Prints analysis results as text, one labelled line after another, with the doubles in %a form so
// that a difference in the last bit shows up in a diff. The small helpers print single values,
// polynomials and deflections; the load case and buckling printers are built from them, and main
// feeds these a fixed list of models in a fixed order. Each block opens with a "==" title that
// tells a reader which model a changed line belongs to. A run that fails prints its error in place
// of its numbers and the program goes on to the next one. Changing a format, a title or the order
// of calls makes new output differ from older output even when the numbers agree.
void num(const char* name, double v) { std::printf("%s %a\n", name, v); }
// A missing value prints as "-", which keeps it distinct from a computed zero and leaves the
// number of lines the same.
void opt(const char* name, const std::optional<double>& v) {
    if (v)
        num(name, *v);
    else
        std::printf("%s -\n", name);
}

// The segment count comes first, then one line per segment with its bounds and its coefficients in
// stored order. A polynomial without segments leaves just the name and 0.
void polynomial(const char* name, const PiecewisePolynomial& p) {
    std::printf("%s %zu\n", name, p.segments.size());
    for (const PolynomialSegment& s : p.segments) {
        std::printf(" [%a %a]", s.start, s.end);
        for (double c : s.coefficients) std::printf(" %a", c);
        std::printf("\n");
    }
}

// Shared by load case results and buckling modes. It prints no id, so the caller writes the
// "deflection" line with the member's id first.
void deflection(const analysis::MemberDeflection& d) {
    polynomial("u", d.u);
    polynomial("v", d.v);
    std::printf("start %a %a length %a dir %a %a axial_only %d\n", d.start.x, d.start.y, d.length,
                d.direction.x, d.direction.y, d.axial_only ? 1 : 0);
    for (double e : d.end_displacements) std::printf(" %a", e);
    std::printf("\n");
}

// The map is walked in key order, so the lines do not depend on the order in which the solver
// filled it.
void node_displacements(const std::map<NodeId, analysis::NodeDisplacement>& nodes) {
    for (const auto& [id, d] : nodes) {
        std::printf("node %llu\n", static_cast<unsigned long long>(id.value));
        opt("ux", d.ux);
        opt("uy", d.uy);
        opt("rz", d.rz);
    }
}

void case_results(const analysis::CaseResults& r) {
    std::printf("target %d %llu revision %llu order %d warnings %zu\n", static_cast<int>(r.target.kind),
                static_cast<unsigned long long>(r.target.id),
                static_cast<unsigned long long>(r.model_revision), static_cast<int>(r.order),
                r.warnings.size());
    for (const Diagnostic& w : r.warnings) std::printf("warning %s\n", w.message.c_str());
    // Printed only when the result carries a second-order summary, so the line is absent rather
    // than filled with zeros otherwise.
    if (r.second_order)
        std::printf("second_order %a %a %u %u\n", r.second_order->displacement_change,
                    r.second_order->residual, r.second_order->iterations, r.second_order->parts_per_member);
    node_displacements(r.node_displacements);
    for (const auto& [id, s] : r.support_reactions) {
        std::printf("reaction %llu\n", static_cast<unsigned long long>(id.value));
        opt("fx", s.fx);
        opt("fy", s.fy);
        opt("mz", s.mz);
    }
    // Twelve values on one line: force and moment components at the start and at the end, then the
    // N, V, M values at the start and at the end.
    for (const auto& [id, f] : r.member_end_forces) {
        std::printf("forces %llu %a %a %a %a %a %a %a %a %a %a %a %a\n",
                    static_cast<unsigned long long>(id.value), f.start_fx, f.start_fy, f.start_mz, f.end_fx,
                    f.end_fy, f.end_mz, f.n_start, f.v_start, f.m_start, f.n_end, f.v_end, f.m_end);
    }
    for (const auto& [id, d] : r.member_diagrams) {
        std::printf("diagrams %llu length %a\n", static_cast<unsigned long long>(id.value), d.length);
        polynomial("N", d.axial);
        polynomial("V", d.shear);
        polynomial("M", d.moment);
    }
    for (const auto& [id, d] : r.member_deflections) {
        std::printf("deflection %llu\n", static_cast<unsigned long long>(id.value));
        deflection(d);
    }
    const analysis::EquilibriumCheck& e = r.equilibrium;
    std::printf("equilibrium %a %a %a %a %a %a %a %a %a %a %a\n", e.reference_point.x, e.reference_point.y,
                e.residual_force.x, e.residual_force.y, e.residual_moment, e.second_order_moment,
                e.moment_scale, e.relative_force, e.relative_moment, e.algebraic_residual, e.tolerance);
}

// The summary line is printed for every error. The detail is a variant, and get_if gives null for
// the other alternatives, so the indented diagnostics follow only when the model was found
// invalid.
void error(const analysis::AnalysisError& e) {
    std::printf("error %s\n", e.display().c_str());
    if (const auto* invalid = std::get_if<analysis::AnalysisError::ModelInvalid>(&e.detail))
        for (const Diagnostic& d : invalid->diagnostics) std::printf("  %s\n", display(d).c_str());
}

// Collects the ids of all load cases and combinations in the model and solves them in one call. A
// failure therefore leaves one error under the title and no partial results. On success the load
// cases are printed before the combinations.
void run(const char* title, const Model& model, AnalysisOrder order) {
    std::printf("== %s\n", title);
    std::vector<LoadCaseId> cases;
    for (const auto& [id, lc] : model.load_cases()) cases.push_back(id);
    std::vector<LoadCombinationId> combinations;
    for (const auto& [id, c] : model.load_combinations()) combinations.push_back(id);
    auto results = analysis::run_with_order(model, cases, combinations, order);
    if (!results) {
        error(results.error());
        return;
    }
    for (const auto& [id, r] : results->load_cases) case_results(r);
    for (const auto& [id, r] : results->combinations) case_results(r);
}

// The lanczos flag goes both to the solver call and into the title, so two calls that differ only
// in it give two blocks that can be set side by side. The number of parts per member comes from
// the model's own analysis settings.
void buckling_run(const char* title, const Model& model, analysis::AnalysisTarget target, std::size_t modes,
                  bool lanczos) {
    std::printf("== buckling %s %s\n", title, lanczos ? "lanczos" : "dense");
    auto r = buckling::run_with_settings(model, target, modes, model.analysis().member_subdivisions, lanczos);
    if (!r) {
        error(r.error());
        return;
    }
    std::printf("modes %zu parts %u warnings %zu\n", r->modes.size(), r->parts_per_member,
                r->warnings.size());
    for (const auto& [id, n] : r->member_axial_forces)
        std::printf("axial %llu %a\n", static_cast<unsigned long long>(id.value), n);
    for (const buckling::BucklingMode& m : r->modes) {
        // The load factor appears twice: %a gives its exact bits, and 17 significant digits give a
        // decimal a person can read that still identifies the same double.
        std::printf("mode alpha %a (%.17g) residual %a\n", m.alpha_cr, m.alpha_cr, m.relative_residual);
        node_displacements(m.node_displacements);
        for (const auto& [id, d] : m.member_deflections) {
            std::printf("deflection %llu\n", static_cast<unsigned long long>(id.value));
            deflection(d);
        }
    }
}

Material material(std::uint64_t id, double e, double alpha) {
    Material m;
    m.id = MaterialId{id};
    m.name = "M" + std::to_string(id);
    m.young_modulus = e;
    m.poisson_ratio = 0.3;
    m.density = 7850.0;
    m.thermal_expansion = alpha;
    return m;
}

// Two storeys, two bays, with releases, a truss brace, springs, a turned support, support
// displacements, self weight, Timoshenko members and every member load kind in three cases and
// two combinations.
Model mixed_frame() {
    Model model;
    (void)model.add_material(material(1, 2.1e11, 1.2e-5));
    Section rect;
    rect.id = SectionId{1};
    rect.name = "R";
    rect.shape = shape::Rectangular{0.3, 0.5};
    (void)model.add_section(rect);
    Section generic;
    generic.id = SectionId{2};
    generic.name = "G";
    generic.shape = shape::Generic{2e-3, 0.0};
    (void)model.add_section(generic);
    // Ids run from 1 to 9, floor by floor from the base and left to right within a floor. The id
    // lambda below relies on this loop order.
    std::uint64_t next = 1;
    for (int floor = 0; floor <= 2; ++floor)
        for (int column = 0; column <= 2; ++column) {
            Node node;
            node.id = NodeId{next++};
            // Each floor is shifted by 0.25, so the columns lean and their direction is not
            // parallel to an axis. Node (column 1, floor 2) lies at x = 5.0 + 0.5 = 5.5, y = 7.0.
            node.x = 5.0 * column + 0.25 * floor;
            node.y = 3.5 * floor;
            (void)model.add_node(node);
        }
    // Gives the node id from its grid position by the numbering of the loop above: column 1 on
    // floor 2 is 2 * 3 + 1 + 1 = 8.
    auto id = [](int column, int floor) {
        return NodeId{static_cast<std::uint64_t>(floor * 3 + column + 1)};
    };
    Support fixed;
    fixed.ux = fixed.uy = fixed.rz = true;
    model.set_support(id(0, 0), fixed);
    // Held in both translations, while the rotation gets a spring instead of being fixed or free.
    Support pinned;
    pinned.ux = pinned.uy = true;
    pinned.krz = 3e6;
    model.set_support(id(1, 0), pinned);
    // The x direction has a spring in place of a rigid hold, and the angle turns the support out
    // of the global axes.
    Support turned;
    turned.uy = true;
    turned.kx = 5e7;
    turned.rz = true;
    turned.angle = 0.3;
    model.set_support(id(2, 0), turned);
    std::uint64_t member_id = 1;
    // Fills in the defaults first and calls configure afterwards, so a caller can override any of
    // them, as the brace does with its section. Member ids count up in the order of the calls, and
    // the id is returned for the loads to refer to.
    auto add = [&](NodeId a, NodeId b, auto configure) {
        Member m;
        m.id = MemberId{member_id++};
        m.start_node = a;
        m.end_node = b;
        m.material_id = MaterialId{1};
        m.section_id = SectionId{1};
        configure(m);
        (void)model.add_member(m);
        return m.id;
    };
    auto plain = [](Member&) {};
    // The loads below pick members by index, so the filling order matters. Floor 1 gives
    // columns[0..2] and beams[0..1], floor 2 gives columns[3..5] and beams[2..3]; columns[4] is
    // thus the upper middle column and beams[2] the upper left beam.
    std::vector<MemberId> beams, columns;
    for (int floor = 1; floor <= 2; ++floor) {
        for (int column = 0; column <= 2; ++column)
            columns.push_back(add(id(column, floor - 1), id(column, floor), [&](Member& m) {
                // Just the middle column of each storey takes this theory; the others keep the
                // default of Member.
                if (column == 1) m.theory = BeamTheory::Timoshenko;
            }));
        beams.push_back(add(id(0, floor), id(1, floor), [&](Member& m) {
            if (floor == 2) m.releases.end.moment = true;
        }));
        beams.push_back(add(id(1, floor), id(2, floor), plain));
    }
    // Runs from node 1 at the left base to node 5, the middle node of floor 1. It is the one
    // member that uses section 2.
    const MemberId brace = add(id(0, 0), id(1, 1), [](Member& m) {
        m.member_type = MemberType::Truss2d;
        m.section_id = SectionId{2};
    });
    for (std::uint64_t c = 1; c <= 3; ++c) {
        LoadCase lc;
        lc.id = LoadCaseId{c};
        lc.name = "LC" + std::to_string(c);
        lc.include_self_weight = c == 1;
        // The displacement is given to node 2, whose support holds ux and uy. Its rotation part
        // stays zero, as that direction has only a spring.
        if (c == 2) lc.support_displacements[id(1, 0)] = SupportDisplacement{0.001, -0.002, 0.0};
        (void)model.add_load_case(lc);
    }
    // The load id is taken from the model at the moment of the call, so reordering the calls below
    // can change which load gets which id.
    auto load = [&](std::uint64_t c, MemberId m, LoadCoordinateSystem system, MemberLoadKind kind) {
        MemberLoad l;
        l.id = model.next_member_load_id();
        l.load_case_id = LoadCaseId{c};
        l.member_id = m;
        l.coordinate_system = system;
        l.kind = kind;
        (void)model.add_member_load(l);
    };
    // Both ends of a beam are shifted by the same amount, so every beam is exactly 5 long, and the
    // positions used in the loads below, up to 4.5, lie within it.
    load(1, beams[0], LoadCoordinateSystem::Global, member_load::Uniform{0.0, -12000.0});
    load(1, beams[1], LoadCoordinateSystem::Local, member_load::PartialUniform{1.0, 3.5, 500.0, -8000.0});
    load(1, beams[2], LoadCoordinateSystem::GlobalProjected, member_load::Uniform{0.0, -9000.0});
    load(1, beams[3], LoadCoordinateSystem::Local,
         member_load::LinearlyVarying{0.5, 4.5, 0.0, -2000.0, 300.0, -15000.0});
    load(2, beams[1], LoadCoordinateSystem::Local, member_load::ConcentratedForce{2.0, 1000.0, -25000.0});
    load(2, columns[2], LoadCoordinateSystem::Local, member_load::ConcentratedMoment{1.5, 7000.0});
    // The load acts along the brace only; its second component, across the member, is zero, in
    // keeping with a truss member that carries axial force.
    load(2, brace, LoadCoordinateSystem::Local, member_load::Uniform{100.0, 0.0});
    load(3, beams[3], LoadCoordinateSystem::Local, member_load::Thermal{20.0, 15.0});
    load(3, columns[0], LoadCoordinateSystem::Local, member_load::Thermal{-10.0, 0.0});
    load(3, columns[4], LoadCoordinateSystem::Global, member_load::Uniform{2500.0, 0.0});
    NodalLoad nodal;
    nodal.id = model.next_nodal_load_id();
    nodal.load_case_id = LoadCaseId{2};
    nodal.node_id = id(0, 2);
    nodal.fx = 15000.0;
    nodal.mz = -2000.0;
    (void)model.add_nodal_load(nodal);
    // Uses all three cases and is the only combination here with a sway imperfection. As an
    // inclination, 1/300 amounts to about 0.023 over the frame's height of 7.
    LoadCombination a;
    a.id = LoadCombinationId{1};
    a.name = "ULS";
    a.factors = {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, 1.5}, {LoadCaseId{3}, 0.9}};
    a.sway_imperfection = 1.0 / 300.0;
    (void)model.add_load_combination(a);
    // Case 3 has no factor here, so the thermal loads stay out of this combination.
    LoadCombination b;
    b.id = LoadCombinationId{2};
    b.name = "SLS";
    b.factors = {{LoadCaseId{2}, 1.0}, {LoadCaseId{1}, 1.0}};
    (void)model.add_load_combination(b);
    return model;
}

// Takes the model by value and returns it, so a freshly built frame can be passed straight in. The
// factors name load cases 1 and 2, which the model needs to have; the negative factor reverses the
// effect of case 2.
Model with_combination(Model model) {
    LoadCombination c;
    c.id = LoadCombinationId{1};
    c.name = "C";
    c.factors = {{LoadCaseId{1}, 1.35}, {LoadCaseId{2}, -0.5}};
    (void)model.add_load_combination(c);
    return model;
}

// Writes the model to text, reads it back and writes it again. The first text is the reference for
// both the comparison and the hash, and a failure to write or load it ends the block early.
void project_round_trip(const Model& model) {
    std::printf("== project file\n");
    Project project("Portal");
    project.model = model;
    auto text = io::project_to_json(project);
    if (!text) {
        std::printf("error\n");
        return;
    }
    auto loaded = io::load_project_text(*text);
    if (!loaded) {
        std::printf("load error\n");
        return;
    }
    auto again = io::project_to_json(*loaded);
    // The && is evaluated before the conditional, so a second write that fails prints "same 0",
    // just as differing text does.
    std::printf("bytes %zu same %d\n", text->size(), again && *again == *text ? 1 : 0);
    std::uint64_t hash = 1469598103934665603ull;
    // Reading through unsigned char keeps bytes above 127 from being sign-extended, and 64-bit
    // unsigned multiplication wraps by definition, so equal text gives an equal hash on every
    // platform.
    for (unsigned char ch : *text) hash = (hash ^ ch) * 1099511628211ull;
    std::printf("fnv %llx\n", static_cast<unsigned long long>(hash));
    // Solves the model that was read back, so a value altered by the file format can also show up
    // in the results.
    run("loaded portal", loaded->model, AnalysisOrder::FirstOrder);
}

}  // namespace

int main(int argc, char** argv) {
    // The allocator settings of the programs, so that the numbers are those they compute.
    memory::keep_freed_memory();
    // The optional keeps the shared work object alive until main returns, so it covers all the
    // runs below. Setting the variable is enough, even to an empty value, because only its
    // presence is tested.
    std::optional<parallel::SharedMemberWork> shared;
    if (std::getenv("QV_SHARED_MEMBER_WORK")) shared.emplace();
    // Recognised only as the first argument; argc is tested before argv[1] is read.
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const Model mixed = mixed_frame();
    run("mixed first order", mixed, AnalysisOrder::FirstOrder);
    run("mixed second order", mixed, AnalysisOrder::SecondOrder);
    // The same case goes through both eigen-solvers, six modes each, so their load factors can be
    // compared within one output as well as between builds.
    buckling_run("mixed lc1", mixed, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 6, true);
    buckling_run("mixed lc1", mixed, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 6, false);
    buckling_run("mixed uls", mixed, analysis::AnalysisTarget::combination(LoadCombinationId{1}), 4, true);

    const Model portal10 = with_combination(bench::portal(10, 2, {.sway = 1.0 / 200.0}));
    run("portal 10 first order", portal10, AnalysisOrder::FirstOrder);
    run("portal 10 second order", portal10, AnalysisOrder::SecondOrder);
    buckling_run("portal 10", portal10, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 10, true);
    buckling_run("portal 10", portal10, analysis::AnalysisTarget::load_case(LoadCaseId{1}), 10, false);
    project_round_trip(bench::portal(12, 2));
    // The quick run ends here, before the larger frames; its output is the leading part of the
    // full one.
    if (quick) return 0;
    run("portal 40 first order", bench::portal(40, 1), AnalysisOrder::FirstOrder);
    run("portal 30 second order", bench::portal(30, 1, {.sway = 1.0 / 200.0}), AnalysisOrder::SecondOrder);
    // At this size just the Lanczos solver is run, so there is no dense block to set beside it.
    buckling_run("portal 50", bench::portal(50, 1), analysis::AnalysisTarget::load_case(LoadCaseId{1}), 10,
                 true);
    return 0;
}
