<?php
// A postcode service to practise on. It knows the subscribers and addresses of postcodes.json, and
// logs every call.

class PostcodeService
{
    public function __construct(private array $data)
    {
    }

    public function kzotaxcheck($taxnr, $user, $password)
    {
        $this->log('kzotaxcheck', $taxnr);
        return $this->info([], $user, $password);
    }

    public function kzoplexor($postal, $housnr, $user, $password)
    {
        $this->log('kzoplexor', $postal, $housnr);
        $matches = fn($address) => $address['postcode'] === strtoupper($postal);
        return $this->info(array_filter($this->data['addresses'], $matches), $user, $password);
    }

    public function kzopostcoderemark($serviceId, $remark)
    {
        $this->log('kzopostcoderemark', $serviceId, $remark);
        return $this->reqinfo($serviceId);
    }

    private function info(array $addresses, $user, $password)
    {
        if (($this->data['subscribers'][$user] ?? null) !== $password) {
            $refusal = $this->reqinfo(0, 'Onbekende gebruiker of onjuist wachtwoord');
            return ['addresses' => [], 'retinfo' => $refusal];
        }
        $serviceId = $addresses ? $this->data['service_id'] : 0;
        return ['addresses' => array_values($addresses), 'retinfo' => $this->reqinfo($serviceId)];
    }

    private function reqinfo(int $serviceId, string $error = '')
    {
        return ['reterror' => $error, 'reterrorcode' => $error ? '1' : '', 'credits' => 250,
                'valide_until' => '31-12-2099', 'service_id' => $serviceId];
    }

    private function log(...$call)
    {
        error_log('call ' . json_encode($call, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES));
    }
}

$description = __DIR__ . '/kzopostcode.wsdl';
if (isset($_GET['wsdl'])) {
    header('Content-Type: text/xml; charset=ISO-8859-1');
    echo str_replace('postcode.example', $_SERVER['HTTP_HOST'], file_get_contents($description));
    exit;
}
$data = json_decode(file_get_contents(__DIR__ . '/postcodes.json'), true);
$server = new SoapServer($description, ['cache_wsdl' => WSDL_CACHE_NONE]);
$server->setObject(new PostcodeService($data));
$server->handle();
