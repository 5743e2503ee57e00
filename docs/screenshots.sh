#!/bin/sh
# Copies the pictures of the README and the help file from the walks of a
# build into docs/screenshots/, each cut to the part that shows what its
# text describes. Run after the walks (make test, or
# ctest --test-dir build -L walk):
#   docs/screenshots.sh [build folder]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
walks=$(cd "${1:-$top/build}" && pwd)/walks
out=$top/docs/screenshots

# picture <name> <walk>/<step> [<width>x<height>+<x>+<y>]
picture() {
    if [ ! -f "$walks/$2.png" ]; then
        echo "screenshots.sh: $walks/$2.png is missing: run its walk first" >&2
        exit 1
    fi
    if [ $# -gt 2 ]; then
        convert "$walks/$2.png" -crop "$3" +repage "$out/$1.png"
    else
        cp "$walks/$2.png" "$out/$1.png"
    fi
}

picture tour-start shell.start/1-start 460x400+575+280
picture tour-frame-loaded shell.frame/4-loaded 1400x720+200+97
picture tour-moment shell.frame/6-moment
picture tour-results-page shell.results/5-page 1600x620+0+0
picture tour-mesh-size mesher.mesh/3-size
picture tour-meshed mesher.mesh/4-meshed
picture tour-plate-moments mesher.mesh/5-solved
picture tour-design-page design.model.design/3-results-page 1600x760+0+0
picture tour-bottom-bars design.model.design/6-bottom-bars
picture tour-report-dialog shell.report/1-report-dialog 1020x430+280+245
picture tour-report shell.report/2-report
picture select-list dialogs.select-list/2-two-criteria
picture inspector-joint dialogs.inspector/1-joint
picture inspector-element dialogs.inspector/3-element
picture inspector-results dialogs.inspector/4-results
picture inspector-rc-page design.model.inspector-design/1-rc-page
picture inspector-steel-holes design.model.inspector-design/4-steel-holes
picture draw-beam-sections shell.drawing/3-list
picture layer-manager drawing.layers/1-layers
picture layer-inertia-report drawing.layers/2-report
picture insert-menu shell.insert/1-insert-menu
picture insert-walk shell.insert/2-inserted
picture purge-menu shell.insert/3-purge-menu
picture storey-mass-report shell.massprop/3-report
picture cable-data dialogs.cables/1-applied
picture dxf-options drawing.dxfin/2-scale
picture dxf-import drawing.dxfin/3-read
picture view3d-portal view3d.view3d/portal-2-picture
picture view3d-grillage view3d.view3d/grillage-3-turned
picture options dialogs.options/1-options 860x450+370+275
picture replicate dialogs.replicate/1-dialog
picture tool-windows dialogs.tool-windows/3-supports
picture project-floors project.pirun/2-floors 800x596+0+0
picture project-report project.tower/5-report 1600x545+0+0
