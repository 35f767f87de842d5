/*
 * Holds one whole project as JSON text in a compile-time string, so that reading and writing can
 * be tried against a single fixed sample. Its records refer to each other by id: members name
 * nodes, materials, sections and a profile, loads name a load case with a node or member, and
 * combinations name load cases. A changed or removed id therefore has to be followed through the
 * later lists. Ids need not be consecutive, as the member loads go from 2 to 6.
 */
#pragma once
// A project file in the exact written form that uses every record, every optional key, every
// section shape (built-up parts with and without their own options) and every member load kind.

#include <string_view>

namespace qv::io::schema_v1::testing {

// The raw literal passes quotes and backslashes through, so \" and \n are JSON escapes here; the
// first closing parenthesis followed by a quote would end it. The text begins at the opening brace
// and ends at the last one, with no line feed outside. Units such as cm² are bytes of this source,
// which must stay UTF-8. Layout and number spelling matter: -0.0 stays because only positive zero
// is left out, the empty material description stays because it is present, and releases may be an
// empty object. Reformatting the text would break its exact written form.
inline constexpr std::string_view kFullProject = R"({
  "format_version": 1,
  "project": {
    "name": "Hall \"A\" – frame",
    "description": "Two bays\nwith a crane",
    "author": "N. Nowak"
  },
  "units": {
    "length": "m",
    "section_dimension": "mm",
    "force": "kN",
    "moment": "kN·m",
    "distributed_load": "kN/m",
    "stress": "MPa",
    "displacement": "mm",
    "rotation": "mrad",
    "area": "cm²",
    "inertia": "cm⁴"
  },
  "materials": [
    {
      "id": 1,
      "name": "S355",
      "young_modulus": 210000000000.0,
      "poisson_ratio": 0.3,
      "density": 7850.0,
      "thermal_expansion": 0.000012,
      "description": ""
    },
    {
      "id": 2,
      "name": "C30/37",
      "young_modulus": 33000000000.0,
      "poisson_ratio": 0.2,
      "density": 2500.0,
      "thermal_expansion": -0.0
    }
  ],
  "sections": [
    {
      "id": 1,
      "name": "HEB 300",
      "shape": {
        "type": "i_profile",
        "height": 0.3,
        "flange_width": 0.3,
        "web_thickness": 0.011,
        "flange_thickness": 0.019,
        "root_radius": 0.027
      },
      "display_color": "#ffaa00"
    },
    {
      "id": 2,
      "name": "R",
      "shape": {
        "type": "rectangular",
        "width": 0.2,
        "height": 0.4
      },
      "rotated_90": true
    },
    {
      "id": 3,
      "name": "C",
      "shape": {
        "type": "circular",
        "diameter": 0.1
      }
    },
    {
      "id": 4,
      "name": "G",
      "shape": {
        "type": "generic",
        "area": 0.0094,
        "inertia": 1.5e-6
      }
    },
    {
      "id": 5,
      "name": "TI",
      "shape": {
        "type": "tapered_i",
        "height": 0.2,
        "flange_width": 0.1,
        "web_thickness": 0.0056,
        "flange_thickness": 0.0085,
        "root_radius": 0.012,
        "toe_radius": 0.0,
        "flange_slope": 0.14
      }
    },
    {
      "id": 6,
      "name": "U",
      "shape": {
        "type": "channel",
        "height": 0.2,
        "flange_width": 0.075,
        "web_thickness": 0.0085,
        "flange_thickness": 0.0115,
        "root_radius": 0.0115
      }
    },
    {
      "id": 7,
      "name": "T",
      "shape": {
        "type": "t_section",
        "height": 0.1,
        "flange_width": 0.1,
        "web_thickness": 0.011,
        "flange_thickness": 0.011
      }
    },
    {
      "id": 8,
      "name": "L",
      "shape": {
        "type": "angle",
        "height": 0.1,
        "width": 0.1,
        "thickness": 0.01,
        "root_radius": 0.012
      }
    },
    {
      "id": 9,
      "name": "AI",
      "shape": {
        "type": "asymmetric_i",
        "height": 0.5,
        "top_flange_width": 0.3,
        "top_flange_thickness": 0.02,
        "bottom_flange_width": 0.2,
        "bottom_flange_thickness": 0.015,
        "web_thickness": 0.01
      }
    },
    {
      "id": 10,
      "name": "RHS",
      "shape": {
        "type": "hollow_rectangular",
        "width": 0.1,
        "height": 0.2,
        "thickness": 0.008
      }
    },
    {
      "id": 11,
      "name": "CHS",
      "shape": {
        "type": "hollow_circular",
        "diameter": 0.1683,
        "thickness": 0.0071
      }
    },
    {
      "id": 12,
      "name": "Built",
      "shape": {
        "type": "built_up",
        "parts": [
          {
            "label": "web",
            "shape": {
              "type": "rectangular",
              "width": 0.01,
              "height": 0.4
            },
            "offset_x": 0.0,
            "offset_y": 0.0,
            "rotated_90": true,
            "flipped_y": true,
            "flipped_x": true,
            "material_id": 2
          },
          {
            "shape": {
              "type": "angle",
              "height": 0.1,
              "width": 0.1,
              "thickness": 0.01,
              "root_radius": 0.0
            },
            "offset_x": -0.05,
            "offset_y": 0.2
          }
        ]
      }
    },
    {
      "id": 13,
      "name": "Empty",
      "shape": {
        "type": "built_up",
        "parts": []
      }
    }
  ],
  "member_profiles": [
    {
      "id": 1,
      "name": "Column",
      "section_id": 1,
      "material_id": 1,
      "default_theory": "timoshenko"
    },
    {
      "id": 2,
      "name": "Brace",
      "section_id": 3,
      "material_id": 1
    }
  ],
  "nodes": [
    {
      "id": 1,
      "x": 0.0,
      "y": 0.0
    },
    {
      "id": 2,
      "x": -0.0,
      "y": 6.029925372672534,
      "label": "Eaves",
      "metadata": {
        "a": "1",
        "b": "x\ty"
      },
      "joint_through": 1
    },
    {
      "id": 3,
      "x": 12.5,
      "y": 1e+16
    }
  ],
  "members": [
    {
      "id": 1,
      "type": "frame2d",
      "start_node": 1,
      "end_node": 2,
      "material_id": 1,
      "section_id": 1,
      "theory": "timoshenko",
      "releases": {
        "start": [
          "axial",
          "moment"
        ],
        "end": [
          "shear"
        ]
      },
      "bow_imperfection": 0.024,
      "profile_id": 1,
      "label": "C1"
    },
    {
      "id": 2,
      "type": "truss2d",
      "start_node": 2,
      "end_node": 3,
      "material_id": 2,
      "section_id": 12,
      "releases": {}
    }
  ],
  "supports": [
    {
      "node_id": 1,
      "ux": true,
      "uy": true,
      "rz": false,
      "springs": [
        0.0,
        0.0,
        1000000.0
      ],
      "angle": 0.5235987755982988
    },
    {
      "node_id": 3,
      "ux": false,
      "uy": true,
      "rz": false,
      "angle": -0.0
    }
  ],
  "load_cases": [
    {
      "id": 1,
      "name": "G · Dead load",
      "description": "Self weight and finishes",
      "category": "dead",
      "active": true,
      "include_self_weight": true
    },
    {
      "id": 2,
      "name": "S",
      "category": "snow",
      "active": false,
      "gravity": [
        0.0,
        -9.81
      ],
      "support_displacements": [
        {
          "node_id": 1,
          "ux": 0.0,
          "uy": -0.01,
          "rz": 0.001
        }
      ],
      "sway_imperfection": 0.005
    },
    {
      "id": 3,
      "name": "L",
      "category": "live",
      "active": true
    },
    {
      "id": 4,
      "name": "W",
      "category": "wind",
      "active": true,
      "sway_imperfection": -0.0
    },
    {
      "id": 5,
      "name": "X",
      "category": "custom",
      "active": true
    }
  ],
  "nodal_loads": [
    {
      "id": 1,
      "load_case_id": 3,
      "node_id": 2,
      "fx": 0.0,
      "fy": -15000.0,
      "mz": 0.0
    }
  ],
  "member_loads": [
    {
      "id": 1,
      "load_case_id": 1,
      "member_id": 1,
      "coordinate_system": "local",
      "load": {
        "type": "uniform",
        "qx": 0.0,
        "qy": -1500.0
      }
    },
    {
      "id": 2,
      "load_case_id": 1,
      "member_id": 1,
      "coordinate_system": "global",
      "load": {
        "type": "partial_uniform",
        "start": 1.0,
        "end": 2.5,
        "qx": 0.0,
        "qy": -2000.0
      }
    },
    {
      "id": 6,
      "load_case_id": 2,
      "member_id": 1,
      "coordinate_system": "global_projected",
      "load": {
        "type": "linearly_varying",
        "start": 0.0,
        "end": 6.029925372672534,
        "qx_start": 0.0,
        "qy_start": -7200.0,
        "qx_end": 0.0,
        "qy_end": -4800.0
      }
    },
    {
      "id": 7,
      "load_case_id": 3,
      "member_id": 2,
      "coordinate_system": "local",
      "load": {
        "type": "concentrated_force",
        "position": 3.0,
        "fx": 100.0,
        "fy": -5000.0
      }
    },
    {
      "id": 8,
      "load_case_id": 3,
      "member_id": 2,
      "coordinate_system": "local",
      "load": {
        "type": "concentrated_moment",
        "position": 2.5,
        "mz": 1000.0
      }
    },
    {
      "id": 9,
      "load_case_id": 5,
      "member_id": 1,
      "coordinate_system": "local",
      "load": {
        "type": "thermal",
        "delta_t_uniform": 30.0,
        "delta_t_gradient": -10.0
      }
    }
  ],
  "load_combinations": [
    {
      "id": 1,
      "name": "ULS 1",
      "factors": [
        {
          "load_case_id": 1,
          "factor": 1.35
        },
        {
          "load_case_id": 2,
          "factor": 1.5
        },
        {
          "load_case_id": 3,
          "factor": 0.9
        },
        {
          "load_case_id": 4,
          "factor": 1.05
        }
      ]
    },
    {
      "id": 2,
      "name": "Empty",
      "description": "No terms yet",
      "factors": [],
      "sway_imperfection": 0.0025
    }
  ],
  "analysis": {
    "order": "second_order",
    "second_order": {
      "max_iterations": 100,
      "displacement_tolerance": 1e-10,
      "residual_tolerance": 0.00001,
      "member_subdivisions": 8
    }
  },
  "pinned_results": [
    "deflection",
    "moment",
    "shear",
    "axial",
    "reaction"
  ]
})";

}  // namespace qv::io::schema_v1::testing
