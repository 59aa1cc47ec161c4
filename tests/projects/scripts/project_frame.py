#!/usr/bin/env python3
"""Cross-checks the compressed project form with Python's own base64 and gzip.

  decode FRAMED PLAIN   FRAMED must hold the bytes of PLAIN: Base64 of a 4-byte little-endian
                        count followed by a GZip stream of exactly that many bytes. PLAIN must
                        be JSON whose keys come in the project's order.
  encode PLAIN OUT      writes the compressed form of PLAIN with Python's gzip module.
  encode-tool PLAIN OUT the same with the gzip program.
"""

import base64
import binascii
import gzip
import json
import struct
import subprocess
import sys

INFO_KEYS = ["name", "selected_object_id", "camera_position", "camera_rotation", "camera_zoom"]
OBJECT_KEYS = [
    "id", "type", "name", "active", "position", "scale", "rotation", "vertices", "triangles",
    "colors", "glossiness", "metalness", "materialType", "material", "matcap_index",
    "matcap_tint", "matcap_rotation", "mirrorAxes", "light_type", "light_color",
    "light_intencity", "light_range", "light_shadow_strenght", "light_shadows_type",
    "light_spot_angle",
]


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def check_key_order(plain):
    project = json.loads(plain, object_pairs_hook=lambda pairs: pairs)
    keys = [key for key, _ in project]
    if keys != ["app", "info", "objects"]:
        fail(f"top-level keys {keys}")
    values = dict(project)
    if [key for key, _ in values["app"]] != ["app_version", "app_version_code"]:
        fail("app keys out of order")
    if [key for key, _ in values["info"]] != INFO_KEYS:
        fail("info keys out of order")
    for entry in values["objects"]:
        if [key for key, _ in entry] != OBJECT_KEYS:
            fail(f"object keys {[key for key, _ in entry]}")


def decode(framed_path, plain_path):
    with open(framed_path, "rb") as f:
        text = f.read()
    if text[:1] == b"{":
        fail("the compressed form begins with '{'")
    try:
        framed = base64.b64decode(text, validate=True)
    except binascii.Error as error:
        fail(f"not Base64: {error}")
    (count,) = struct.unpack("<i", framed[:4])
    data = gzip.decompress(framed[4:])
    if count != len(data):
        fail(f"count {count} for {len(data)} bytes")
    with open(plain_path, "rb") as f:
        plain = f.read()
    if data != plain:
        fail("the decompressed text differs from the plain text")
    check_key_order(plain.decode("utf-8"))


def frame(data, compressed, out_path):
    with open(out_path, "wb") as f:
        f.write(base64.b64encode(struct.pack("<i", len(data)) + compressed))


def main(argv):
    if len(argv) != 4:
        fail(__doc__)
    command, first, second = argv[1:]
    if command == "decode":
        decode(first, second)
    elif command in ("encode", "encode-tool"):
        with open(first, "rb") as f:
            data = f.read()
        if command == "encode":
            compressed = gzip.compress(data)
        else:
            compressed = subprocess.run(["gzip", "-c", "-9"], input=data, check=True,
                                        capture_output=True).stdout
        frame(data, compressed, second)
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv)
