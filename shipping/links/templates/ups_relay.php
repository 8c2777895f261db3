<?php
// Passes the shipping requests on to UPS and echoes its answers.
// Swap the next two lines when the tests have succeeded.
$endpoint = "<@TEST@>";
// $endpoint = "<@PRODUCTION@>";

function forward($url, $content)
{
    $context = stream_context_create(["http" => [
        "method" => "POST",
        "header" => "Content-type: application/x-www-form-urlencoded",
        "content" => $content,
    ]]);
    $connection = @fopen($url, "rb", false, $context);
    if (!$connection) {
        throw new Exception("Connection failed.");
    }
    $answer = stream_get_contents($connection);
    fclose($connection);
    if (!$answer) {
        throw new Exception("Bad data.");
    }
    return $answer;
}

try {
    if (!empty($_POST["data"])) {
        echo forward($endpoint . "/ups.app/xml/ShipConfirm", $_POST["data"]);
    }
    if (isset($_POST["digest"])) {
        echo forward($endpoint . "/ups.app/xml/ShipAccept", $_POST["digest"]);
    }
} catch (Exception $error) {
    // Only the message: a trace would repeat the request with its login.
    echo $error->getMessage();
}
