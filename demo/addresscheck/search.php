<?php
// A search page of the chamber of commerce to practise on. It knows the demo's relations, but for
// a few that give the batch check something to report.

const UNKNOWN = '90000015';
const STATUSES = ['90000014' => 'Uitgeschreven uit het Handelsregister'];
const MOVED = ['90000012' => ['Van Dijk Fietsen B.V.', 'Vredenburg 40', '3511AB', 'Utrecht']];

function entry(string $number): ?array
{
    foreach (file(__DIR__ . '/../data/relations.txt', FILE_IGNORE_NEW_LINES) as $line) {
        [, $name, , $street, $postcode, $city, , , , , $register] = explode('|', $line);
        if ($register === $number && $number !== UNKNOWN)
            return MOVED[$number] ?? [$name, $street, str_replace(' ', '', $postcode), $city];
    }
    return null;
}

$number = (string) (int) ($_GET['kvknummer'] ?? 0);
$entry = entry($number);
if (!$entry) {
    header('Location: /', true, 302);
    exit;
}
[$name, $street, $postcode, $city] = array_map('htmlspecialchars', $entry);
$items = ["KVK $number", "Vestigingsnr. 0000$number", $street, $postcode, $city, 'Hoofdvestiging'];
echo "<h3 class=\"handelsnaamHeader\"><a href=\"#\">$name</a></h3>\n";
echo '<ul class="kvk-meta"><li>' . implode('</li>          <li>', $items) . "</li></ul>\n";
if (isset(STATUSES[$number]))
    echo '<p class="status">' . STATUSES[$number] . "</p>\n";
