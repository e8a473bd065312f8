
CREATE TABLE korva_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    varchar(100),
  nome_fantasia   varchar(100),
  cnpj            varchar(20),
  ramo_atividade  varchar(10),
  logotipo        bytea
);

-- Inconsistencies that on-line accounting found, shown after a "CTB_ONLINE"
-- error; one session's rows, emptied after every such error.
CREATE TABLE korva_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric,
  data           timestamp(0) without time zone,
  chave          varchar(200),
  especie        varchar(20),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
SELECT korva.torna_tabela_sessao('korva_fis.inconsistencia_contabilizacao');

-- ---------------------------------------------------------------------------
-- CT-e and their trips, as far as the printing of a freight's documents reads
-- them (contract, declaration, freight letter, fuelling).
ALTER TABLE korva_fis.empresa ADD COLUMN cgc varchar(20);
CREATE INDEX empresa_cgc ON korva_fis.empresa (cgc);

CREATE TABLE korva_fis.cte (
  id_cte                   numeric PRIMARY KEY,
  codigo_empresa           numeric REFERENCES korva_fis.empresa,
  numero_documento         numeric,
  situacao                 varchar(1),
  forma_emissao            numeric(1),
  tipo_cte                 numeric(1),
  tomador_papel            numeric(1),
  remetente_id_entidade    numeric,
  expedidor_id_entidade    numeric,
  recebedor_id_entidade    numeric,
  destinatario_id_entidade numeric,
  tomador_id_entidade      numeric,
  id_cte_substituido       numeric REFERENCES korva_fis.cte
);
CREATE INDEX cte_substituido ON korva_fis.cte (id_cte_substituido);

CREATE TABLE korva_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric PRIMARY KEY,
  id_cte_viagem        numeric NOT NULL REFERENCES korva_fis.cte_viagem,
  id_cte               numeric NOT NULL REFERENCES korva_fis.cte
);
CREATE INDEX cte_viagem_pedido_cte ON korva_fis.cte_viagem_pedido (id_cte);
CREATE INDEX cte_viagem_pedido_viagem ON korva_fis.cte_viagem_pedido (id_cte_viagem);

CREATE TABLE korva_fis.cte_carta_frete (
  id_cte_carta_frete        numeric PRIMARY KEY,
  id_cte                    numeric NOT NULL REFERENCES korva_fis.cte,
  subcontratado_id_entidade numeric
);
CREATE INDEX cte_carta_frete_cte ON korva_fis.cte_carta_frete (id_cte);

CREATE TABLE korva_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric PRIMARY KEY,
  id_cte_viagem               numeric NOT NULL REFERENCES korva_fis.cte_viagem
);
CREATE INDEX cte_viagem_abastecimento_viagem ON korva_fis.cte_viagem_abastecimento (id_cte_viagem);
-- ---- Load-list billing ----
ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS codigo_pais numeric DEFAULT 55,
  ADD COLUMN IF NOT EXISTS cep         varchar(10);

-- Whether an invoicing date is open: SITUACAO 'P' not yet opened, 'A' open,
-- 'F' closed.
CREATE SEQUENCE korva_fis.sq_controle_data_faturamento;
CREATE TABLE korva_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric PRIMARY KEY,
  codigo_empresa               numeric NOT NULL REFERENCES korva_fis.empresa,
  data_faturamento             timestamp(0) without time zone NOT NULL,
  usuario_abertura             varchar(30),
  data_abertura                timestamp(0) without time zone,
  usuario_fechamento           varchar(30),
  data_fechamento              timestamp(0) without time zone,
  situacao                     varchar(1) NOT NULL DEFAULT 'P',
  UNIQUE (codigo_empresa, data_faturamento)
);

ALTER TABLE korva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS modelo varchar(5);

-- Cargo manifests (MDF-e) of load lists: stand-in with the columns the
-- invoicing screen reads.
CREATE TABLE IF NOT EXISTS korva_fis.mdfe (
  id_mdfe numeric PRIMARY KEY
);
ALTER TABLE korva_fis.mdfe
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric,
  ADD COLUMN IF NOT EXISTS situacao_mdfe       varchar(1),
  ADD COLUMN IF NOT EXISTS numero_mdfe         numeric,
  ADD COLUMN IF NOT EXISTS serie               varchar(3),
  ADD COLUMN IF NOT EXISTS modelo              varchar(2),
  ADD COLUMN IF NOT EXISTS chave_acesso        varchar(44),
  ADD COLUMN IF NOT EXISTS forma_emissao       numeric(1),
  ADD COLUMN IF NOT EXISTS data_emissao        timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS emitente            varchar(100),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2),
  ADD COLUMN IF NOT EXISTS peso_total          numeric(15,3),
  ADD COLUMN IF NOT EXISTS ciot                varchar(20),
  ADD COLUMN IF NOT EXISTS produto_predominante varchar(120),
  ADD COLUMN IF NOT EXISTS ncm                 varchar(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo1      varchar(10),
  ADD COLUMN IF NOT EXISTS renavam_veiculo1    varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo1 varchar(100),
  ADD COLUMN IF NOT EXISTS veiculo1              varchar(100),
  ADD COLUMN IF NOT EXISTS veiculo2              varchar(100),
  ADD COLUMN IF NOT EXISTS placa_veiculo2        varchar(10),
  ADD COLUMN IF NOT EXISTS renavam_veiculo2      varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo2 varchar(100),
  ADD COLUMN IF NOT EXISTS veiculo3              varchar(100),
  ADD COLUMN IF NOT EXISTS placa_veiculo3        varchar(10),
  ADD COLUMN IF NOT EXISTS renavam_veiculo3      varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo3 varchar(100),
  ADD COLUMN IF NOT EXISTS veiculo4              varchar(100),
  ADD COLUMN IF NOT EXISTS placa_veiculo4        varchar(10),
  ADD COLUMN IF NOT EXISTS renavam_veiculo4      varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo4 varchar(100);
CREATE INDEX IF NOT EXISTS mdfe_romaneio ON korva_fis.mdfe (sequencial_romaneio);
CREATE OR REPLACE VIEW korva_fis.v_mdfe AS SELECT * FROM korva_fis.mdfe;

ALTER TABLE korva_fis.cte ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_fis.cte_viagem ADD COLUMN IF NOT EXISTS id_cte numeric;
ALTER TABLE korva_fis.cte_viagem_pedido ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_nota ON korva_fis.cte_viagem_pedido (sequencial_nota_saida);

-- ---- Invoicing run ----
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe;

-- ---- Checks before invoicing ----
-- The company's mail account for invoicing notices.
ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS smtp                          varchar(100),
  ADD COLUMN IF NOT EXISTS pop3                          numeric,
  ADD COLUMN IF NOT EXISTS porta                         numeric,
  ADD COLUMN IF NOT EXISTS mail_faturamento_saida        varchar(100),
  ADD COLUMN IF NOT EXISTS senha_faturamento             varchar(100),
  ADD COLUMN IF NOT EXISTS possui_conexao_segura_ssl     numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_autenticacao_servidor numeric(1),
  ADD COLUMN IF NOT EXISTS gravar_senha_autenticacao     numeric(1);

ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS id_pais numeric REFERENCES korva_fis.pais,
  ADD COLUMN IF NOT EXISTS sif     varchar(10),
  ADD COLUMN IF NOT EXISTS cgc     varchar(20);
-- Tax lines of an outbound invoice: tax 1 ICMS (form 1 own, 2 substitution), 2 IPI.
CREATE TABLE IF NOT EXISTS korva_fis.tributacao_saida (
  id_tributacao_saida      numeric PRIMARY KEY,
  sequencial_nota_saida    numeric NOT NULL,
  codigo_tipo_imposto      numeric NOT NULL,
  codigo_tipo_tributacao   numeric NOT NULL,
  codigo_natureza_operacao numeric,
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,2),
  imposto_debitado         numeric(15,2),
  observacoes              varchar(400)
);
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);

-- ---- Print data sets ----
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS uf varchar(2);
ALTER TABLE korva_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1) DEFAULT 0;
-- ---- Document report of the invoiced-documents list ----
ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS endereco  varchar(100),
  ADD COLUMN IF NOT EXISTS numero    varchar(10),
  ADD COLUMN IF NOT EXISTS bairro    varchar(60),
  ADD COLUMN IF NOT EXISTS cidade    varchar(60),
  ADD COLUMN IF NOT EXISTS uf        varchar(2),
  ADD COLUMN IF NOT EXISTS fone      varchar(20),
  ADD COLUMN IF NOT EXISTS fax       varchar(20),
  ADD COLUMN IF NOT EXISTS home_page varchar(100);

-- ---- Standard duplicate ----
ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
-- The companies each user may work for; users see only their own rows,
-- through korva.empresas_permitidas.
CREATE TABLE IF NOT EXISTS korva.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric NOT NULL REFERENCES korva_fis.empresa,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE OR REPLACE VIEW korva.empresas_permitidas AS
  SELECT codigo_empresa FROM korva.usuario_empresa WHERE usuario = upper(session_user);
-- ---- Boleto data of a title ----
ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS email_financeiro varchar(100);
-- ---- Tolls and freight payment of a load list ----
-- What the load list's CT-e and manifest declare about the trip: toll vouchers
-- and the electronic payment of the freight (components and term installments).
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_romaneio_vale_pedagio;
CREATE TABLE IF NOT EXISTS korva_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric PRIMARY KEY,
  sequencial_romaneio      numeric NOT NULL,
  fornecedor_cnpj          varchar(20),
  num_comprovante          varchar(20),
  responsavel_cnpj         varchar(20),
  valor                    numeric(15,2),
  tipo                     varchar(2),
  combinacao_veicular      varchar(2)
);
CREATE INDEX IF NOT EXISTS romaneio_vale_pedagio_romaneio ON korva_fis.romaneio_vale_pedagio (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_romaneio_pagamento_frete;
CREATE TABLE IF NOT EXISTS korva_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete    numeric PRIMARY KEY,
  sequencial_romaneio            numeric NOT NULL,
  id_responsavel_pagamento       numeric,
  tipo_pagamento                 numeric(1),
  valor_total_frete              numeric(15,2),
  cnpj_epef                      varchar(20),
  codigo_banco                   numeric,
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  chave_pix                      varchar(60),
  valor_contrato                 numeric(15,2),
  valor_adiantamento             numeric(15,2),
  transporte_alto_desempenho     numeric(1),
  permite_antecipar_adiantamento numeric(1),
  antecipacao_parcela            varchar(1)
);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_frete_romaneio ON korva_fis.romaneio_pagamento_frete (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_rom_componentes_pag_frete;
CREATE TABLE IF NOT EXISTS korva_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric PRIMARY KEY,
  id_romaneio_pagamento_frete  numeric NOT NULL REFERENCES korva_fis.romaneio_pagamento_frete,
  tipo_componente              varchar(2),
  valor_componente             numeric(15,2),
  descricao                    varchar(60)
);
CREATE INDEX IF NOT EXISTS rom_componentes_pag_frete_pagamento
  ON korva_fis.rom_componentes_pag_frete (id_romaneio_pagamento_frete);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_romaneio_pagamento_prazo;
CREATE TABLE IF NOT EXISTS korva_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric PRIMARY KEY,
  id_romaneio_pagamento_frete numeric NOT NULL REFERENCES korva_fis.romaneio_pagamento_frete,
  data_vencimento             timestamp(0) without time zone,
  valor_parcela               numeric(15,2)
);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_prazo_pagamento
  ON korva_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_frete);
-- The code lists of the manifest's layout.
CREATE OR REPLACE VIEW korva_fis.v_tipo_vale_pedagio (codigo, descricao) AS
  VALUES ('01'::varchar, 'TAG'::varchar), ('02', 'Cupom'), ('03', 'Cartão');
CREATE OR REPLACE VIEW korva_fis.v_combinacao_veicular (codigo, descricao) AS
  VALUES ('02'::varchar, 'Veículo Comercial 2 eixos'::varchar), ('04', 'Veículo Comercial 3 eixos'),
         ('06', 'Veículo Comercial 4 eixos'), ('07', 'Veículo Comercial 5 eixos'), ('08', 'Veículo Comercial 6 eixos'),
         ('10', 'Veículo Comercial 7 eixos'), ('11', 'Veículo Comercial 8 eixos'), ('12', 'Veículo Comercial 9 eixos'),
         ('13', 'Veículo Comercial 10 eixos'), ('14', 'Veículo Comercial Acima de 10 eixos');
CREATE OR REPLACE VIEW korva_fis.v_tipo_pagamento_frete (codigo, descricao) AS
  VALUES (0::numeric, 'Pagamento a Vista'::varchar), (1, 'Pagamento a Prazo');
CREATE OR REPLACE VIEW korva_fis.v_tipo_componente_frete (codigo, descricao) AS
  VALUES ('01'::varchar, 'Vale Pedágio'::varchar), ('02', 'Impostos, taxas e contribuições'),
         ('03', 'Despesas (bancárias, meios de pagamento, outras)'), ('04', 'Frete'), ('99', 'Outros');
