#!/usr/bin/env bash
# Usage: plugin_exports.sh <folder of the .kz5 files>
# Each plug-in shows the host exactly its own entry points, and links no other plug-in.
set -euo pipefail
cd "$1"

declare -A expected=(
    [Parvex]="KZOAddEditItemToDebCredPlugin KZOAddEditItemToDocPlugin KZODOCSEARCH
              KZOGetPluginInfo KZOMenuPlugin KZOPLUGINCONTEXT KZOPLUGINENABLED
              KZOSTOCKDISPLAYTEXT KZOSTOCKMESSAGEFORM KZOSTOCKUNLOADFORM"
    [Plexor]="KZOGetPluginInfo KZOMenuPlugin KZOPLUGINENABLED LookupPostcode3"
    [Morvane]="KZOAddEditItemToGenKzo KZOAddEditItemToStockPlugin KZODISPLAYTEXT
               KZOGetPluginInfo KZOMESSAGEFORM KZOMenuPlugin KZOPLUGINENABLED
               KZOSTOCKDISPLAYTEXT KZOSTOCKMESSAGEFORM KZOSTOCKUNLOADFORM KZOUNLOADFORM"
    [Catalyne]="KZOGetPluginInfo KZOMenuPlugin KZOPLUGINENABLED"
    [Quilmars]="KZOAddEditItemToAgendaPlugin KZOAddEditItemToDebCredPlugin
                KZOAddEditItemToDocPlugin KZOAddEditItemToGroupsPlugin
                KZOAddEditItemToOptionsPlugin KZOAddEditItemToProjectsPlugin
                KZOAddEditItemToStockPlugin KZOCREDITORRSEARCH KZODEBTORSEARCH KZODISPLAYTEXT
                KZODOCSEARCH KZOGetPluginInfo KZOMESSAGEFORM KZOMenuPlugin KZOPLUGINCONTEXT
                KZOPLUGINENABLED KZOSTOCKDISPLAYTEXT KZOSTOCKMESSAGEFORM KZOSTOCKUNLOADFORM
                KZOUNLOADFORM"
    [Tidora]="KZOAddEditItemToGenKzo KZOGetPluginInfo KZOMenuPlugin KZOPLUGINENABLED
              KZOSTOCKDISPLAYTEXT KZOSTOCKMESSAGEFORM KZOSTOCKUNLOADFORM"
)

failed=0
fail() {
    echo "$1"
    failed=1
}

for name in "${!expected[@]}"; do
    [ -f "$name.kz5" ] || fail "$name.kz5 is missing"
done
for library in *.kz5; do
    name=${library%.kz5}
    if [ -z "${expected[$name]+set}" ]; then
        fail "$library is no plug-in of this list"
        continue
    fi
    shown=$(nm -D --defined-only "$library" | awk '{ print $NF }' | sort)
    wanted=$(tr -s ' \n' '\n' <<<"${expected[$name]}" | sed '/^$/d' | sort)
    [ "$shown" = "$wanted" ] ||
        fail "$library exports other names than its entry points:
$(diff <(echo "$wanted") <(echo "$shown") | grep '^[<>]')"
    linked=$(readelf -d "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    if grep -q '\.kz5$' <<<"$linked"; then
        fail "$library links another plug-in: $(grep '\.kz5$' <<<"$linked" | tr '\n' ' ')"
    fi
done
[ $failed = 0 ] && echo "Every plug-in exports exactly its entry points and links no other."
exit $failed
