# Wrote r12_polylines.dxf and r2010_utf8.dxf once with ezdxf 0.18.1 (Debian
# bookworm's python3-ezdxf), an independent DXF writer, for the import tests:
#   /usr/bin/python3 make_fixtures.py
import ezdxf

# R12 has no LWPOLYLINE: the polylines are POLYLINE entities with their
# VERTEX entities; the Cyrillic text is written with \U+ escapes, LF line ends.
doc = ezdxf.new("R12")
doc.layers.add("Axes", color=5)
doc.layers.add("STRUCTURE", color=1)
msp = doc.modelspace()
msp.add_polyline2d([(0, 0), (4, 0), (4, 3)], dxfattribs={"layer": "Axes"})
msp.add_polyline2d([(0, 0), (2, 0), (2, 2), (0, 2)], close=True, dxfattribs={"layer": "Axes"})
msp.add_line((0, 0), (5, 0), dxfattribs={"layer": "STRUCTURE"})
msp.add_text("Ос А", dxfattribs={"layer": "Axes", "insert": (1, 2), "rotation": 90})
doc.saveas("r12_polylines.dxf")

# R2010 writes its texts and layer names in UTF-8.
doc = ezdxf.new("R2010")
doc.layers.add("Текст", color=3)
msp = doc.modelspace()
msp.add_text("Сечение 1-1", dxfattribs={"layer": "Текст", "insert": (3, 4)})
msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)], close=True, dxfattribs={"layer": "Текст"})
msp.add_circle((2, 2), 0.5, dxfattribs={"layer": "Текст"})
doc.saveas("r2010_utf8.dxf")
