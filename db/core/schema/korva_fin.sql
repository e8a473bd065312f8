-- Bank accounts, banks and the receivable titles whose boletos are printed.
CREATE TABLE korva_fin.conta_corrente (
  sequencial_conta_corrente numeric PRIMARY KEY,
  numero_conta              varchar(20),
  digito                    varchar(2)
);

CREATE TABLE korva_fin.banco (
  codigo_banco              numeric PRIMARY KEY,
  nome                      varchar(100),
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente
);

CREATE TABLE korva_fin.titulo_receber (
  sequencial_titulo_receber numeric PRIMARY KEY,
  codigo_banco              numeric REFERENCES korva_fin.banco,
  id_especie_cobranca       numeric,
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  seq_conta_correspondente  numeric REFERENCES korva_fin.conta_corrente
);

-- Links of a title to its order and outbound invoice.
CREATE TABLE korva_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo_receber numeric PRIMARY KEY,
  sequencial_titulo_receber        numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  sequencial_pedido                numeric,
  sequencial_nota_saida            numeric REFERENCES korva_mat.nota_saida
);
CREATE INDEX relacionamento_titulo_receber_titulo ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX relacionamento_titulo_receber_nota ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Boleto printing approved per account and collection species.
CREATE TABLE korva_fin.homologacao_boleto (
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL REFERENCES korva_fin.conta_corrente,
  versao_patch              varchar(50),
  homologado                numeric(1),
  chave_boleto              varchar(200),
  PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente)
);

-- Financial parameters of a company: how a title's parcel suffix is written.
CREATE TABLE korva_fin.parametros (
  codigo_empresa           numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  separador_sufixo_parcela varchar(5),
  formato_sufixo_parcela   varchar(20)
);

CREATE INDEX liberacao_vencimento_pagar_titulo
  ON korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo);

CREATE TABLE IF NOT EXISTS korva_fin.cliente (
  codigo_cliente numeric PRIMARY KEY
);
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade   numeric,
  ADD COLUMN IF NOT EXISTS razao_social  varchar(100),
  ADD COLUMN IF NOT EXISTS endereco      varchar(100),
  ADD COLUMN IF NOT EXISTS numero        varchar(10),
  ADD COLUMN IF NOT EXISTS bairro        varchar(60),
  ADD COLUMN IF NOT EXISTS cidade        varchar(60),
  ADD COLUMN IF NOT EXISTS uf            varchar(2);

ALTER TABLE korva_fin.tipo_comissao ADD COLUMN IF NOT EXISTS composicao varchar(1);

ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS id_entidade      numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_comissao numeric,
  ADD COLUMN IF NOT EXISTS razao_social     varchar(100);

ALTER TABLE korva_fin.regiao_venda ADD COLUMN IF NOT EXISTS descricao varchar(100);

ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60),
  ADD COLUMN IF NOT EXISTS uf       varchar(2);

ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente       numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo        varchar(60),
  ADD COLUMN IF NOT EXISTS data_vencimento      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_baixa           timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS valor                numeric(15,2);
CREATE INDEX titulo_receber_cliente ON korva_fin.titulo_receber (codigo_cliente, codigo_empresa_local);

-- Post-dated cheques and their movements (TIPO 2: returned).
CREATE TABLE korva_fin.cheque_pre (
  sequencial_cheque_pre numeric PRIMARY KEY,
  codigo_empresa        numeric,
  codigo_cliente        numeric,
  numero_cheque         varchar(20),
  vencimento            timestamp(0) without time zone,
  valor                 numeric(15,2),
  data_baixa            timestamp(0) without time zone
);
CREATE INDEX cheque_pre_cliente ON korva_fin.cheque_pre (codigo_cliente, codigo_empresa);
CREATE TABLE korva_fin.movimento_cheque_pre (
  sequencial_movimento_cheque_pre numeric PRIMARY KEY,
  sequencial_cheque_pre           numeric NOT NULL REFERENCES korva_fin.cheque_pre,
  tipo                            numeric(1),
  motivo_devolucao                varchar(10)
);
CREATE INDEX movimento_cheque_pre_cheque ON korva_fin.movimento_cheque_pre (sequencial_cheque_pre);

-- ---- Invoicing run ----
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_relacionamento_titulo_receber;
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_emissao            timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS valor_icmsst_antecipado numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS linha_digitavel         varchar(100);
ALTER TABLE korva_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_pedido ON korva_fin.relacionamento_titulo_receber (sequencial_pedido);
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS id_arquivo_faturamento numeric;

-- Payable titles and their links to an order and an outbound invoice.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar (
  sequencial_titulo_pagar numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa    numeric,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo     varchar(60),
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_vencimento   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS valor             numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_relacionamento_titulo_pagar;
CREATE TABLE IF NOT EXISTS korva_fin.relacionamento_titulo_pagar (
  id_relacionamento_titulo_pagar numeric PRIMARY KEY
);
ALTER TABLE korva_fin.relacionamento_titulo_pagar
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric REFERENCES korva_fin.titulo_pagar,
  ADD COLUMN IF NOT EXISTS sequencial_pedido       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida   numeric;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_pagar_nota ON korva_fin.relacionamento_titulo_pagar (sequencial_nota_saida);

-- ---- Checks before invoicing ----
-- TIPO_PESSOA 'J' a company, otherwise a person.
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc                varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1),
  ADD COLUMN IF NOT EXISTS nome_fantazia      varchar(100);

CREATE TABLE IF NOT EXISTS korva_fin.cidade (
  codigo_cidade numeric PRIMARY KEY
);
ALTER TABLE korva_fin.cidade
  ADD COLUMN IF NOT EXISTS descricao             varchar(100),
  ADD COLUMN IF NOT EXISTS uf                    varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_municipio_ibge varchar(10);
CREATE INDEX IF NOT EXISTS cidade_ibge ON korva_fin.cidade (codigo_municipio_ibge, uf);

-- A customer's occurrence history (TIPO_CONSULTA 'Z': the registry check).
CREATE SEQUENCE korva_fin.sq_ocorrencia_cliente;
CREATE TABLE korva_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric PRIMARY KEY,
  codigo_cliente                numeric NOT NULL,
  data                          timestamp(0) without time zone,
  tipo_consulta                 varchar(1),
  tipo_ocorrencia               numeric,
  historico                     varchar(4000),
  data_criacao                  timestamp(0) without time zone,
  usuario                       varchar(30),
  nome_arquivo                  varchar(200),
  arquivo                       text
);
CREATE INDEX ocorrencia_cliente_cliente ON korva_fin.ocorrencia_cliente (codigo_cliente);

-- A customer's blocks (TIPO 'B') and releases.
CREATE SEQUENCE korva_fin.sq_historico_bloqueio_cliente;
CREATE TABLE korva_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric PRIMARY KEY,
  codigo_cliente        numeric NOT NULL,
  data                  timestamp(0) without time zone,
  motivo                varchar(200),
  tipo                  varchar(1),
  usuario               varchar(30),
  tipo_motivo           numeric
);
CREATE INDEX historico_bloqueio_cliente_cliente ON korva_fin.historico_bloqueio_cliente (codigo_cliente, data);

ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_modelo_rotulo numeric,
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente  numeric,
  ADD COLUMN IF NOT EXISTS e_mail                   varchar(100),
  ADD COLUMN IF NOT EXISTS fone                     varchar(20),
  ADD COLUMN IF NOT EXISTS fax                      varchar(20),
  ADD COLUMN IF NOT EXISTS cep                      varchar(10),
  ADD COLUMN IF NOT EXISTS endereco_cobranca        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca          varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca          varchar(60),
  ADD COLUMN IF NOT EXISTS cidade_cobranca          varchar(60),
  ADD COLUMN IF NOT EXISTS uf_cobranca              varchar(2),
  ADD COLUMN IF NOT EXISTS cep_cobranca             varchar(10),
  ADD COLUMN IF NOT EXISTS caixa_postal             varchar(20),
  ADD COLUMN IF NOT EXISTS e_mail_cobranca          varchar(100),
  ADD COLUMN IF NOT EXISTS fone_cobranca            varchar(20),
  ADD COLUMN IF NOT EXISTS fax_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS caixa_postal_cobranca    varchar(20),
  ADD COLUMN IF NOT EXISTS cgc_matriz               varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil    varchar(30),
  ADD COLUMN IF NOT EXISTS suframa                  varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa    timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS limite_credito           numeric(15,2),
  ADD COLUMN IF NOT EXISTS ponto_referencia         varchar(200);
ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS fone          varchar(20);
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS razao_social varchar(100);
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cep    varchar(10);

-- ---- Print data sets ----
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS desconto                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_desconto            timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS mora_diaria              numeric(15,4);
-- 'O': duplicates and invoices print the title's first due date.
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS codigo_cidade numeric REFERENCES korva_fin.cidade;
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) DEFAULT 0;
-- ---- Invoiced-documents list: the list's own screen ----
-- A title deleted with its invoice takes its links along.
ALTER TABLE korva_fin.relacionamento_titulo_receber
  DROP CONSTRAINT IF EXISTS relacionamento_titulo_receber_sequencial_titulo_receber_fkey,
  ADD CONSTRAINT relacionamento_titulo_receber_sequencial_titulo_receber_fkey
    FOREIGN KEY (sequencial_titulo_receber) REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  DROP CONSTRAINT IF EXISTS relacionamento_titulo_receber_sequencial_nota_saida_fkey,
  ADD CONSTRAINT relacionamento_titulo_receber_sequencial_nota_saida_fkey
    FOREIGN KEY (sequencial_nota_saida) REFERENCES korva_mat.nota_saida ON DELETE CASCADE;

-- ---- Document report of the invoiced-documents list ----
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS codigo_indice            numeric;
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS id_situacao_cliente           numeric REFERENCES korva_fin.situacao_cliente,
  ADD COLUMN IF NOT EXISTS tipo_limite_pedido            varchar(1),
  ADD COLUMN IF NOT EXISTS limite_pedido                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS bloqueio_limite               numeric(1),
  ADD COLUMN IF NOT EXISTS ignorar_limite_credito_matriz numeric(1);
CREATE INDEX IF NOT EXISTS cliente_cgc ON korva_fin.cliente (cgc);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente_aberto ON korva_fin.titulo_receber (codigo_cliente) WHERE data_baixa IS NULL;
-- ---- Standard duplicate: the title's company ----
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
-- ---- Promissory notes: the titles a note stands for ----
-- Settlements of receivable titles (only what the notes read).
CREATE TABLE IF NOT EXISTS korva_fin.recebimento_titulo (
  id_recebimento_titulo     numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  valor_liquido             numeric(15,2)
);
-- A note's title and the settlements it replaced.
CREATE TABLE IF NOT EXISTS korva_fin.link_recebimento_nota (
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  id_recebimento_titulo     numeric NOT NULL REFERENCES korva_fin.recebimento_titulo,
  PRIMARY KEY (sequencial_titulo_receber, id_recebimento_titulo)
);
-- ---- Boleto data of a title: banks, agencies, accounts and their boleto settings ----
-- TIPO_NUMERACAO_BOLETO 'B': the bank numbers the boletos of all its accounts
-- (NUMERO_BOLETO of the bank), 'C': each account its own; empty counts as 'B'.
ALTER TABLE korva_fin.banco
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS local_pagamento         varchar(200),
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto   varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto           numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco    varchar(20),
  ADD COLUMN IF NOT EXISTS digito_empresa_banco    varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_boleto       varchar(4000);
CREATE TABLE korva_fin.agencia (
  sequencial_agencia numeric PRIMARY KEY,
  codigo_banco       numeric NOT NULL REFERENCES korva_fin.banco,
  codigo_agencia     varchar(10),
  digito             varchar(2),
  nome               varchar(60)
);
CREATE INDEX agencia_banco ON korva_fin.agencia (codigo_banco);
ALTER TABLE korva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_agencia             numeric REFERENCES korva_fin.agencia,
  ADD COLUMN IF NOT EXISTS nome                           varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_conta                  varchar(5),
  ADD COLUMN IF NOT EXISTS numero_boleto                  numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_ini               numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_fim               numeric,
  ADD COLUMN IF NOT EXISTS flag_mensagem                  numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg           numeric,
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1),
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero                         varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                         varchar(60),
  ADD COLUMN IF NOT EXISTS uf                             varchar(2),
  ADD COLUMN IF NOT EXISTS cep                            varchar(10),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric(1),
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(30),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric(1),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  numeric(1),
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(100),
  ADD COLUMN IF NOT EXISTS prefixo_boleto                 varchar(20),
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1),
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj_avalista              varchar(20),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_operacao                varchar(20),
  ADD COLUMN IF NOT EXISTS posto_agencia                  varchar(5),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto      numeric(1),
  ADD COLUMN IF NOT EXISTS observacao_boleto              varchar(4000),
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis     numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto      numeric(1);
-- An account's own beneficiary settings for the banks that ask for them.
CREATE TABLE korva_fin.parametros_cobranca (
  sequencial_conta_corrente numeric PRIMARY KEY REFERENCES korva_fin.conta_corrente,
  codigo_operacao           varchar(20),
  codigo_cedente            varchar(20),
  digito_cedente            varchar(2)
);
-- Wallets of a bank, named by the species' CODIGO_CARTEIRA.
CREATE TABLE korva_fin.carteira (
  codigo_banco       numeric NOT NULL REFERENCES korva_fin.banco,
  codigo_carteira    varchar(5) NOT NULL,
  carteira_impressao varchar(10),
  especie_boleto     varchar(5),
  dias_protesto      numeric,
  tipo_cobranca      numeric(1),
  PRIMARY KEY (codigo_banco, codigo_carteira)
);
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valor_minimo                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional               numeric(15,2),
  ADD COLUMN IF NOT EXISTS multa                        numeric(7,4),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria       numeric(7,4),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric,
  ADD COLUMN IF NOT EXISTS cobranca_registrada          numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_carteira              varchar(5);
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo_banco         varchar(20),
  ADD COLUMN IF NOT EXISTS banco_correspondente        numeric,
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao varchar(60),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao          varchar(1),
  ADD COLUMN IF NOT EXISTS multa                       numeric(7,4),
  ADD COLUMN IF NOT EXISTS codigo_representante        numeric,
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto      varchar(60);
-- A nosso número names one title of its bank and account (the counter's:
-- the correspondent ones when the title has them); '.' and blanks are titles
-- still to be numbered. A title that names no account is not held to it.
CREATE UNIQUE INDEX titulo_receber_nosso_numero
    ON korva_fin.titulo_receber (coalesce(banco_correspondente, codigo_banco),
                                 coalesce(seq_conta_correspondente, sequencial_conta_corrente), numero_titulo_banco)
 WHERE btrim(numero_titulo_banco) NOT IN ('', '.');
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(7,4);
-- Postal codes and their city.
CREATE TABLE korva_fin.cep (
  cep           varchar(10) PRIMARY KEY,
  codigo_cidade numeric REFERENCES korva_fin.cidade
);
-- A client's standing boleto instruction.
CREATE TABLE korva_fin.instrucao_cliente (
  codigo_cliente numeric PRIMARY KEY REFERENCES korva_fin.cliente,
  complemento    varchar(200)
);
CREATE TABLE korva_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric PRIMARY KEY,
  sequencial_titulo_receber   numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  codigo_instrucao_cobranca   numeric NOT NULL REFERENCES korva_fin.instrucao_cobranca,
  complemento                 varchar(200)
);
CREATE INDEX instrucao_titulo_titulo ON korva_fin.instrucao_titulo (sequencial_titulo_receber);
-- NAO_ENVIAR 1: the bank does not take the instruction.
CREATE TABLE korva_fin.instrucao_banco (
  codigo_instrucao_cobranca numeric NOT NULL REFERENCES korva_fin.instrucao_cobranca,
  codigo_banco              numeric NOT NULL REFERENCES korva_fin.banco,
  nao_enviar                numeric(1),
  PRIMARY KEY (codigo_instrucao_cobranca, codigo_banco)
);
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1),
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx   varchar(200);
-- ---- Approval of boleto configurations ----
CREATE SEQUENCE korva_fin.sq_homologacao_boleto;
ALTER TABLE korva_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS id_homologacao_boleto numeric NOT NULL DEFAULT nextval('korva_fin.sq_homologacao_boleto'),
  ADD COLUMN IF NOT EXISTS data_chave_boleto     timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_chave_boleto  varchar(30),
  ADD COLUMN IF NOT EXISTS versao_chave_boleto   numeric,
  ALTER COLUMN chave_boleto TYPE text;
ALTER TABLE korva_fin.homologacao_boleto ADD CONSTRAINT homologacao_boleto_id UNIQUE (id_homologacao_boleto);
CREATE SEQUENCE korva_fin.sq_historico_homologacao;
CREATE TABLE korva_fin.historico_homologacao (
  id_historico_homologacao  numeric PRIMARY KEY,
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  tipo                      varchar(1),
  sequencial_titulo_receber numeric,
  usuario                   varchar(30),
  data                      timestamp(0) without time zone
);
-- The fields that differ from the approved key, of this session's last check.
CREATE TABLE korva_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  sequencial_titulo_receber numeric,
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);
SELECT korva.torna_tabela_sessao('korva_fin.divergencia_homologacao_boleto');
-- ---- Boleto and duplicate layouts ----
-- Printed state of a title's boleto and of its duplicate.
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS situacao           varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_duplicata   varchar(1) DEFAULT 'G',
  ADD COLUMN IF NOT EXISTS abatimento           numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric;
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS codigo_banco           numeric,
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto    numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional         numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(9,4);
ALTER TABLE korva_fin.banco
  ADD COLUMN IF NOT EXISTS procedure_imprime_boleto varchar(100);
-- Remarks of a title, printed on its duplicate and boleto.
CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  observacao1                  varchar(60),
  observacao2                  varchar(100),
  observacao3                  varchar(60),
  observacao4                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
  ON korva_fin.titulo_receber_observacao (sequencial_titulo_receber);
ALTER TABLE korva_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS id_venda_pdv numeric REFERENCES korva_fin.venda_pdv;
-- ---- E-document centre ----
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric(1);
ALTER TABLE korva_fin.indice
  ADD COLUMN IF NOT EXISTS mascara varchar(30);
CREATE TABLE IF NOT EXISTS korva_ger.empenho (
  codigo_empenho numeric PRIMARY KEY,
  descricao      varchar(60)
);
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric;
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric,
  ADD COLUMN IF NOT EXISTS codigo_empenho            numeric;
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric,
  ADD COLUMN IF NOT EXISTS codigo_especie            varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_empenho            numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric,
  ADD COLUMN IF NOT EXISTS origem                    varchar(1),
  ADD COLUMN IF NOT EXISTS valor_recebido            numeric(15,2) DEFAULT 0;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota
  ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- korva_fin.descricao_titulo_receber(titulo): the title's number and species.
CREATE OR REPLACE FUNCTION korva_fin.descricao_titulo_receber(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT concat_ws(' - ', t.numero_titulo, e.descricao)::varchar
    FROM korva_fin.titulo_receber t
    LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE t.sequencial_titulo_receber = p_titulo
$$;
-- korva_fin.descricao_representante(codigo): the agent's name.
CREATE OR REPLACE FUNCTION korva_fin.descricao_representante(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT r.razao_social::varchar FROM korva_fin.representante r WHERE r.codigo_representante = p_codigo
$$;
-- korva_fin.data_liquidacao(titulo): the day the title was settled, none while open.
CREATE OR REPLACE FUNCTION korva_fin.data_liquidacao(p_titulo numeric) RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT t.data_baixa FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;

-- Every title column with the descriptions the screens show beside it.
CREATE OR REPLACE VIEW korva_fin.v_titulo_receber AS
SELECT t.*,
       ec.descricao descricao_especie_cobranca,
       korva_fin.descricao_representante(coalesce(t.codigo_representante, 0)) razao_social_representante,
       es.descricao descricao_especie_titulo,
       coalesce(t.valor, 0) - coalesce(t.valor_recebido, 0) valor_liquido
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo;
-- ---- Boleto generation, e-mail and web service ----
-- One row per generated boleto of a title; the newest DATA_CRIACAO is the
-- title's current boleto. ORIGEM 'A' invoicing, 'M' the financial screens.
CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto;
CREATE TABLE korva_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  nome_arquivo              varchar(255),
  boleto_impresso           bytea,
  usuario_criacao           varchar(30),
  data_criacao              timestamp(0) without time zone,
  origem                    varchar(1),
  valor_boleto              numeric(15,2),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  mensagem_completa         text,
  justificativa             varchar(4000)
);
CREATE INDEX titulo_receber_boleto_titulo
  ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);
-- Credit-bureau items of a title, each with its own boleto.
CREATE TABLE korva_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric PRIMARY KEY,
  sequencial_titulo_receber numeric REFERENCES korva_fin.titulo_receber,
  data_base                 timestamp(0) without time zone,
  boleto_impresso           bytea,
  nome_arquivo              varchar(255),
  linha_digitavel           varchar(60),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  local_pagamento           varchar(70)
);
-- TIPO_REMESSA 'PM' or 'PA': the account's boletos go through the web service.
ALTER TABLE korva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2);
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_remessa             varchar(2);
-- The bank's HTML layout for the outside boleto component.
ALTER TABLE korva_fin.banco
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;
-- The text template of the boleto e-mail.
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS id_auto_texto numeric REFERENCES korva.auto_texto;
