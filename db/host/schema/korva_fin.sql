-- The host's tables of korva_fin, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Short due dates of payable titles released for a user.
CREATE TABLE korva_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL,
  numero_titulo     varchar(60) NOT NULL,
  usuario_liberado  varchar(30) NOT NULL,
  data_vencimento   timestamp(0) without time zone NOT NULL
);

-- ---- Load-list billing ----
-- Collection species: TIPO 'CA' duplicates, 'CO' boletos.
CREATE TABLE korva_fin.especie_cobranca (
  id_especie_cobranca numeric PRIMARY KEY,
  descricao           varchar(60),
  tipo                varchar(2),
  -- 'O': duplicates and invoices print the title's first due date.
  impressao_vencimento_fat varchar(1),
  valor_minimo                 numeric(15,2),
  taxa_adicional               numeric(15,2),
  multa                        numeric(7,4),
  percentual_mora_diaria       numeric(7,4),
  nao_emite_boleto_faturamento numeric(1),
  tipo_identificador_boleto    numeric,
  cobranca_registrada          numeric(1),
  codigo_carteira              varchar(5),
  codigo_banco           numeric,
  valor_minimo_boleto    numeric(15,2),
  sequencial_especie_titulo numeric,
  codigo_empenho            numeric,
  -- Card payments: the acquirer of a collection species and the card
  -- transactions of an order; the brands' codes of the NF-e layout.
  cnpj_adquirente varchar(14),
  valida_minimo_parcelas numeric(1) DEFAULT 0,
  valor_minimo_parcela   numeric(15,2),
  tipo_integracao_api    numeric,
  -- The checkout API that serves a card species (TIPO_INTEGRACAO_API 1).
  id_integracao_api        numeric,
  id_auto_texto_integracao numeric,
  cobranca_eletronica numeric(1)
);

CREATE TABLE IF NOT EXISTS korva_fin.tipo_comissao (
  id_tipo_comissao numeric PRIMARY KEY,
  composicao varchar(1),
  -- Commission of an agent's commission type by product line.
  percentual numeric(7,4)
);

CREATE TABLE IF NOT EXISTS korva_fin.representante (
  codigo_representante numeric PRIMARY KEY,
  id_entidade      numeric,
  id_tipo_comissao numeric,
  razao_social     varchar(100),
  nome_fantasia varchar(60),
  fone          varchar(20),
  tipo_agente  varchar(1),
  venda_padrao varchar(1),
  desconto_promocional numeric(1) DEFAULT 0,
  desconto_concedido   numeric(1) DEFAULT 0,
  desconto_especial    numeric(1) DEFAULT 0,
  percentual_limite_pedido numeric(7,2),
  e_mail varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fin.regiao_venda (
  sequencial_regiao_venda numeric PRIMARY KEY,
  descricao varchar(100),
  nome                   varchar(60),
  sequencial_setor_venda numeric
);

CREATE TABLE IF NOT EXISTS korva_fin.local_entrega (
  id_local_entrega numeric PRIMARY KEY,
  endereco varchar(100),
  numero   varchar(10),
  cidade   varchar(60),
  uf       varchar(2),
  razao_social varchar(100),
  bairro varchar(60),
  cep    varchar(10),
  cgc varchar(20),
  tipo_pessoa varchar(1),
  -- ---- An order's delivery: the customer's places, re-deliveries, freight ----
  sequencial_local_entrega numeric,
  codigo_cliente           numeric,
  descricao                varchar(100),
  numero_matricula         varchar(30),
  cnpj_cobranca            varchar(20),
  -- A delivery place's city (its IBGE code sent with the trip's points), as the
  -- customer has it.
  codigo_cidade numeric,
  -- Where a delivery is made: the place's own code and coordinates, the
  -- customer's when it has no delivery location.
  codigo_local varchar(20),
  latitude     numeric(11,7),
  longitude    numeric(11,7),
  id_integracao_ravex numeric,
  id_uf_ravex     numeric,
  id_cidade_ravex numeric
);

-- ---- Invoiced-documents list and outbound layouts ----
CREATE TABLE IF NOT EXISTS korva_fin.tipo_cliente (
  sequencial_tipo_cliente numeric PRIMARY KEY,
  descricao               varchar(60),
  id_integracao_ravex numeric
);

-- Price indexes by day (an index without a row for the day is 1).
CREATE TABLE IF NOT EXISTS korva_fin.indice_valor (
  codigo_indice numeric NOT NULL,
  data          timestamp(0) without time zone NOT NULL,
  valor         numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

-- ---- Load-list closing screen: credit of a customer ----
CREATE TABLE IF NOT EXISTS korva_fin.situacao_cliente (
  id_situacao_cliente numeric PRIMARY KEY,
  descricao           varchar(60)
);

-- Collection instructions: CAMPO_MODIFICACAO 'A' changes the value (abatement;
-- on a duplicate, a commercial agreement),
-- TIPO_COMPLEMENTO 'N' a number, TIPO_MODIFICACAO 'S' adds instead of deducting.
CREATE TABLE korva_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric PRIMARY KEY,
  descricao                 varchar(100),
  campo_modificacao         varchar(1),
  tipo_complemento          varchar(1),
  tipo_modificacao          varchar(1),
  -- ---- Receivable title detail: boletos ----
  -- ATUALIZA_TITULO 1: the instruction changes the title's data. A conversion
  -- item of ORIGEM 'B' made its destination title from a substitute or
  -- complementary boleto.
  atualiza_titulo numeric(1) DEFAULT 0,
  -- NECESSITA_APROVACAO 1: its instructions are approved outside this module;
  -- COMPLEMENTO 1: the type takes a complement; VISIVEL_TITULO_RECEBER 1: it
  -- may be given to a single title.
  necessita_aprovacao    numeric(1) DEFAULT 0,
  complemento            numeric(1) DEFAULT 0,
  visivel_titulo_receber numeric(1) DEFAULT 1,
  -- GERA_REMESSA 1: the instruction goes to the bank in a remittance;
  -- COMPLEMENTO 1: it takes a complement of its TIPO_COMPLEMENTO.
  gera_remessa           numeric(1)
);

-- Correction indexes of titles.
CREATE TABLE IF NOT EXISTS korva_fin.indice (
  codigo_indice numeric PRIMARY KEY,
  descricao     varchar(60),
  mascara varchar(30),
  -- Currency symbols of the indexes.
  cifra varchar(5)
);

-- Point-of-sale sales, to a rural property of the cooperative.
CREATE TABLE IF NOT EXISTS korva_fin.venda_pdv (
  id_venda_pdv         numeric PRIMARY KEY,
  id_propriedade_rural numeric
);

-- ---- Invoice detail: the invoice's titles ----
CREATE TABLE IF NOT EXISTS korva_fin.especie_titulo (
  sequencial_especie_titulo numeric PRIMARY KEY,
  codigo_especie            varchar(5),
  descricao                 varchar(60),
  -- REMESSA_BANCARIA 1: titles of the species go to the bank.
  remessa_bancaria numeric(1),
  obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0,
  necessita_aprovacao numeric(1) DEFAULT 0,
  id_tipo_alcada      numeric
);

CREATE TABLE IF NOT EXISTS korva_fin.cliente_representante (
  codigo_cliente       numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (codigo_cliente, codigo_representante),
  -- A customer's link to an agent is in force while it has no exclusion.
  data_exclusao    timestamp(0) without time zone,
  usuario_exclusao varchar(30)
);

CREATE TABLE IF NOT EXISTS korva_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento),
  -- Empty company: the condition is allowed in every company.
  codigo_empresa numeric,
  -- The main condition of a customer situation.
  principal numeric(1) DEFAULT 0
);

-- Attachments of a customer; the tax-registry consultation of an order
-- carries the order's number at characters 39-46 of OBSERVACAO.
CREATE TABLE IF NOT EXISTS korva_fin.anexo_cliente (
  id_anexo_cliente numeric PRIMARY KEY,
  codigo_cliente   numeric NOT NULL,
  observacao       varchar(400)
);

-- The bank accounts a collection species is configured for.
CREATE TABLE IF NOT EXISTS korva_fin.conta_corrente_especie (
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL,
  PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente)
);

-- Transactions of settlement types, per company (none: every company).
CREATE TABLE korva_fin.transacao_tipo_baixa (
  id_transacao_tipo_baixa numeric PRIMARY KEY,
  tipo                    varchar(5),
  codigo_empresa          numeric,
  id_transacao_liquidacao varchar(20)
);

-- Settlements of titles through invoices (exchange contracts for foreign
-- currency), and those still waiting in the approval workflow (SITUACAO 'P').
CREATE TABLE korva_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric PRIMARY KEY,
  valor                        numeric(15,2),
  taxa_conversao               numeric(15,6)
);

-- Bordereaux: titles negotiated with a bank or a factoring company; the
-- portfolio (CODIGO_CARTEIRA) the titles move into.
CREATE TABLE korva_fin.factoring (
  codigo_factoring numeric PRIMARY KEY,
  razao_social     varchar(100)
);

CREATE TABLE korva_fin.produto_financeiro (
  id_produto_financeiro numeric PRIMARY KEY,
  descricao             varchar(100)
);

-- Credit-bureau notices, their items (INDICADOR_TIPO_COMUNICADO 'B': with a
-- boleto) and the titles of each item.
CREATE TABLE korva_fin.serasa_pefin (
  id_serasa_pefin    numeric PRIMARY KEY,
  data_fechamento    timestamp(0) without time zone,
  usuario_fechamento varchar(30),
  numero_remessa     numeric
);

-- The sales regions a user sees when he may not see them all.
CREATE TABLE IF NOT EXISTS korva_fin.regiao_usuario (
  username                varchar(30) NOT NULL,
  sequencial_regiao_venda numeric NOT NULL,
  PRIMARY KEY (username, sequencial_regiao_venda)
);

-- Charge species of a representative (with his minimum order) and of a customer.
CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca_repres (
  codigo_representante numeric NOT NULL,
  id_especie_cobranca  numeric NOT NULL,
  pedido_minimo        numeric(15,2),
  PRIMARY KEY (codigo_representante, id_especie_cobranca)
);

CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca_cliente (
  codigo_cliente      numeric NOT NULL,
  id_especie_cobranca numeric NOT NULL,
  padrao              numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);

-- Commission entries of an agent, by order.
CREATE TABLE IF NOT EXISTS korva_fin.especie_comissao (
  id_especie_comissao numeric PRIMARY KEY,
  nome                varchar(60),
  -- Commission species that reverse a commission (OPERACAO 'D'), and who
  -- released an agent-account row and how.
  operacao varchar(1),
  -- Closings of an entity's current account (purchase commission "CG",
  -- purchase freight "FG") that an inbound invoice settles.
  gerar_titulo numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_fin.conta_corrente_agente (
  id_conta_corrente_agente    numeric PRIMARY KEY,
  codigo_representante        numeric,
  sequencial_pedido           numeric,
  id_especie_comissao         numeric REFERENCES korva_fin.especie_comissao,
  data_criacao                timestamp(0) without time zone,
  data                        timestamp(0) without time zone,
  operacao                    varchar(1),
  documento                   varchar(30),
  sequencial_titulo_liberacao numeric,
  valor_base                  numeric(15,2),
  aliquota_comissao           numeric(7,4),
  valor                       numeric(15,2),
  tipo_liberacao varchar(1),
  usuario        varchar(30),
  -- A sales-commission closing an inbound invoice settles: the closing's
  -- calculation and, in the configuration, the day the closings began.
  id_historico_calculo_comissao numeric
);

-- Bank histories and movement species (TIPO 'C' credit, 'D' debit).
CREATE TABLE korva_fin.especie_movimento (
  codigo_especie_movimento varchar(3) PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1)
);

CREATE TABLE korva_fin.historico_bancario (
  codigo_historico_bancario numeric PRIMARY KEY,
  descricao                 varchar(60),
  codigo_especie_movimento  varchar(3) REFERENCES korva_fin.especie_movimento,
  permite_alterar_especie   numeric(1) DEFAULT 1
);

-- Species each user may use on payable titles.
CREATE TABLE IF NOT EXISTS korva_fin.especie_titulo_usuario (
  sequencial_especie_titulo numeric NOT NULL REFERENCES korva_fin.especie_titulo,
  usuario                   varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_especie_titulo, usuario)
);

-- Contracts and their types; exchange contracts with their rate.
CREATE TABLE IF NOT EXISTS korva_fin.tipo_contrato (
  id_tipo_contrato numeric PRIMARY KEY,
  descricao        varchar(60),
  -- Read by the payable title's save rules: the contract's kind, the payee account's two entities, the company's
  -- default collection place of payables.
  tipo varchar(2),
  -- A contract type's default supplier, shown for its contracts without one.
  codigo_fornecedor_tit numeric
);

CREATE TABLE IF NOT EXISTS korva_fin.contrato (
  id_contrato       numeric PRIMARY KEY,
  id_tipo_contrato  numeric REFERENCES korva_fin.tipo_contrato,
  codigo_empresa    numeric,
  codigo_fornecedor numeric,
  numero_contrato   varchar(30),
  data_inicio       timestamp(0) without time zone,
  data_fim          timestamp(0) without time zone,
  valor             numeric(15,2),
  -- Expense contracts: their description; a contract's parcels are its
  -- payable titles (titulo_pagar.id_contrato).
  descricao varchar(250)
);

-- Occurrences of payable titles; those that update the title's rebate add up to it.
CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric PRIMARY KEY,
  descricao           varchar(60),
  tipo_complemento    varchar(1),
  campo_modificacao   varchar(1),
  tipo_modificacao    varchar(1),
  atualiza_titulo     numeric(1) DEFAULT 0,
  -- An occurrence kind whose numeric complement is an amount (1).
  complemento numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_fin.parametro_local_cobranca (
  codigo_empresa       numeric NOT NULL,
  usuario              varchar(30) NOT NULL,
  codigo_empresa_local numeric NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- A type listed here is the listed users' only; an unlisted type is everyone's.
CREATE TABLE korva_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca numeric NOT NULL REFERENCES korva_fin.instrucao_cobranca,
  usuario                   varchar(30) NOT NULL,
  PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);

-- The remittances that carried instructions to the bank and the returns.
CREATE TABLE korva_fin.remessa (
  sequencial_remessa numeric PRIMARY KEY,
  numero_remessa     numeric,
  data_remessa       timestamp(0) without time zone
);

CREATE TABLE korva_fin.retorno (
  sequencial_retorno numeric PRIMARY KEY,
  data_retorno       timestamp(0) without time zone
);

-- Why a post-dated cheque came back; a returned movement names its reason.
CREATE TABLE IF NOT EXISTS korva_fin.motivo_devolucao (
  codigo_motivo_devolucao numeric PRIMARY KEY,
  descricao               varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fin.tipo_analise_credito (
  forma_analise_credito   numeric(1) PRIMARY KEY,
  descricao               varchar(60),
  supplier_envio_nfe_fsda numeric(1) DEFAULT 0,
  -- The credit-analysis provider's logo, by the customer's analysis type.
  id_tipo_analise_credito numeric GENERATED ALWAYS AS (forma_analise_credito) STORED,
  supplier_logotipo bytea
);

-- The sales regions an agent serves and the charge species of a region.
CREATE TABLE IF NOT EXISTS korva_fin.regiao_representante (
  codigo_representante    numeric NOT NULL,
  sequencial_regiao_venda numeric NOT NULL,
  PRIMARY KEY (codigo_representante, sequencial_regiao_venda)
);

CREATE TABLE IF NOT EXISTS korva_fin.regiao_especie_cobranca (
  sequencial_regiao_venda numeric NOT NULL,
  id_especie_cobranca     numeric NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, id_especie_cobranca)
);

-- Cancelled settlements of payable ("P") and receivable documents.
CREATE TABLE IF NOT EXISTS korva_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liquida numeric PRIMARY KEY,
  tipo                              varchar(1) NOT NULL CHECK (tipo IN ('P', 'R')),
  id_documento                      numeric NOT NULL,
  data                              timestamp(0) without time zone,
  valor                             numeric(15,2),
  usuario                           varchar(30),
  data_criacao                      timestamp(0) without time zone NOT NULL
);

-- Electronic payments sent to a bank, and the cancelled ones of a title.
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_eletronico (
  id_pagamento_eletronico numeric PRIMARY KEY,
  numero_pagamento        numeric NOT NULL,
  data_pagamento          timestamp(0) without time zone,
  codigo_banco            numeric
);

-- The users an occurrence kind is restricted to; a kind without rows here is open to all.
CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric NOT NULL REFERENCES korva_fin.ocorrencia_pagar ON DELETE CASCADE,
  usuario             varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
