#include "banking/U_MapeamentoDadosPlugBoleto.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// Column, API field; every entry a string but those named otherwise.
struct Linha {
    const char* coluna;
    const char* api;
    TJSONTipoCampo tipo = tpString;
};

ListaMapeamento porColuna(std::initializer_list<Linha> linhas)
{
    ListaMapeamento l;
    for (const Linha& x : linhas) {
        const QString coluna = QString::fromLatin1(x.coluna);
        l.push_back({coluna, TDeDadosParaJSON(coluna, QString::fromLatin1(x.api), x.tipo)});
    }
    return l;
}

// Keyed by the API field, with an empty column and API field.
ListaMapeamento soChaves(std::initializer_list<std::pair<const char*, TJSONTipoCampo>> chaves)
{
    ListaMapeamento l;
    for (const auto& [chave, tipo] : chaves)
        l.push_back({QString::fromLatin1(chave), TDeDadosParaJSON(QString(), QString(), tipo)});
    return l;
}

} // namespace

const ListaMapeamento& MapeamentoTitulo()
{
    static const ListaMapeamento l = porColuna({
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
        {"EMAIL_FINANCEIRO", "SacadoEmail"},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
        {"BAIRRO", "SacadoEnderecoBairro"},
        {"CEP", "SacadoEnderecoCep"},
        {"CIDADE", "SacadoEnderecoCidade"},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
        {"ENDERECO", "SacadoEnderecoLogradouro"},
        {"SacadoEnderecoPais", "SacadoEnderecoPais"},
        {"UF", "SacadoEnderecoUf"},
        {"NOME_CLIENTE", "SacadoNome"},
        {"SacadoTelefone", "SacadoTelefone"},
        {"SacadoCelular", "SacadoCelular"},
        {"DATA_EMISSAO", "TituloDataEmissao"},
        {"DATA_VENCIMENTO", "TituloDataVencimento"},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
        {"NUMERO_TITULO", "TituloNumeroDocumento"},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite"},
        {"TituloDocEspecie", "TituloDocEspecie"},
        {"", "TituloCodDesconto"},
        {"DATA_DESCONTO", "TituloDataDesconto"},
        {"DESCONTO", "TituloValorDescontoTaxa"},
        {"", "TituloCodDesconto2"},
        {"", "TituloDataDesconto2"},
        {"", "TituloValorDescontoTaxa2"},
        {"", "TituloCodigoJuros"},
        {"", "TituloDataJuros"},
        {"", "TituloValorJuros"},
        {"TituloCodigoMulta", "TituloCodigoMulta"},
        {"TituloDataMulta", "TituloDataMulta"},
        {"MULTA", "TituloValorMultaTaxa"},
        {"TituloCodProtesto", "TituloCodProtesto"},
        {"DIAS_PROTESTO", "TituloPrazoProtesto"},
        {"", "TituloCodBaixaDevolucao"},
        {"", "TituloPrazoBaixa"},
        {"", "TituloSacadorAvalista"},
        {"", "TituloSacadorAvalistaEndereco"},
        {"", "TituloSacadorAvalistaCidade"},
        {"", "TituloSacadorAvalistaCEP"},
        {"", "TituloSacadorAvalistaUF"},
        {"", "TituloInscricaoSacadorAvalista"},
        {"", "TituloEmissaoBoleto"},
        {"", "TituloCategoria"},
        {"", "TituloPostagemBoleto"},
        {"", "TituloCodEmissaoBloqueto"},
        {"", "TituloOutrosAcrescimos"},
        {"", "TituloInformacoesAdicionais"},
        {"", "TituloInstrucoes"},
        {"", "TituloParcela"},
        {"", "TituloVariacaoCarteira"},
        {"", "TituloCodigoReferencia"},
        {"", "TituloTipoCobranca"},
    });
    return l;
}

const ListaMapeamento& MapeamentoImpressao()
{
    static const ListaMapeamento l = porColuna({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
    return l;
}

const ListaMapeamento& MapeamentoCedente()
{
    static const ListaMapeamento l = soChaves({
        {"CedenteRazaoSocial", tpString}, {"CedenteNomeFantasia", tpString}, {"CedenteCPFCNPJ", tpString},
        {"CedenteEnderecoLogradouro", tpString}, {"CedenteEnderecoNumero", tpString},
        {"CedenteEnderecoComplemento", tpString}, {"CedenteEnderecoBairro", tpString},
        {"CedenteEnderecoCEP", tpString}, {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
        {"CedenteEmail", tpString},
    });
    return l;
}

const ListaMapeamento& MapeamentoConta()
{
    static const ListaMapeamento l = soChaves({
        {"ContaCodigoBanco", tpString}, {"ContaAgencia", tpString}, {"ContaAgenciaDV", tpString},
        {"ContaNumero", tpString}, {"ContaNumeroDV", tpString}, {"ContaTipo", tpString},
        {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
        {"ContaValidacaoAtiva", tpBoolean}, {"ContaImpressaoAtualizada", tpBoolean},
    });
    return l;
}

const ListaMapeamento& MapeamentoConvenio()
{
    static const ListaMapeamento l = soChaves({
        {"ConvenioNumero", tpString}, {"ConvenioDescricao", tpString}, {"ConvenioCarteira", tpString},
        {"ConvenioEspecie", tpString}, {"ConvenioPadraoCNAB", tpString}, {"ConvenioReiniciarDiariamente", tpBoolean},
        {"ConvenioNumeroRemessa", tpString}, {"ConvenioUtilizaVan", tpBoolean}, {"Conta", tpInteger},
        {"ConvenioDensidaDeRemessa", tpInteger}, {"ConvenioApiId", tpString}, {"ConvenioApiKey", tpString},
        {"ConvenioApiSecret", tpString}, {"ConvenioEstacao", tpString}, {"ConvenioNossoNumeroBanco", tpBoolean},
    });
    return l;
}

} // namespace korva
