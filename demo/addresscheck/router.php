<?php
// Hands each request of scripts/practice-services to its script.

match (parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH)) {
    '/nwkzoplexor.php' => require __DIR__ . '/nwkzoplexor.php',
    '/search.ashx' => require __DIR__ . '/search.php',
    default => http_response_code(404),
};
