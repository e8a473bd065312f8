-- Freight bills (CTRC) of company 1 worth browsing (korva --tela fretes-ctrc):
-- pending ones to price, carry invoices and release, a printed, a cancelled,
-- a released and an authorised one; an affiliated payer (the plant itself)
-- and outside payers; cargo natures and prices (one "Farinha"), vehicles with
-- and without RNTRC, a trip, and NF-e of the plant to carry.
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (5003702, 'DOURADOS', 'MS', '5003702'), (5103403, 'CUIABA', 'MT', '5103403');
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro) VALUES ('79804970', 5003702, 'Rodovia MS-156');

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, nome, descricao)
VALUES (5353, 'S', 'PREST. SERV. TRANSPORTE ESTAB. COMERCIAL', 'Prestação de serviço de transporte - estadual'),
       (6353, 'S', 'PREST. SERV. TRANSPORTE ESTAB. COMERCIAL INTEREST.', 'Prestação de serviço de transporte - interestadual');
INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao)
VALUES ('MS', 'MS', 5353), ('MS', 'SP', 6353), ('MS', 'MT', 6353), ('MS', 'GO', 6353);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao)
VALUES ('00', 'TRIBUTADA INTEGRALMENTE', 0), ('20', 'COM REDUÇÃO DE BASE DE CÁLCULO', 1);

-- Parties: the plant itself (an affiliated payer), outside customers, a farm
-- (entity type "E", with a rural property) and the plant's fleet as the
-- freight supplier.
INSERT INTO korva_ven.entidade (id_entidade, nome, fantasia, cpf_cnpj, rg_inscricao, tipo_entidade, endereco, numero,
                                cidade, uf, fone, ativa)
VALUES (99701, 'FRIGORIFICO DEMONSTRACAO LTDA', 'FRIGODEMO', '11.222.333/0001-81', '283344556', 'J',
        'RODOVIA MS-156 KM 12', 'S/N', 'DOURADOS', 'MS', '(67) 3411-2000', 1),
       (99702, 'DISTRIBUIDORA PAULISTA DE CARNES LTDA', 'DIPACAR', '33.845.172/0001-15', '110042490114', 'J',
        'AVENIDA DO ESTADO', '4100', 'SAO PAULO', 'SP', '(11) 3311-4000', 1),
       (99703, 'ERNESTO LIMA', 'FAZENDA BOA VISTA', '529.982.247-25', '283001122', 'E',
        'ESTRADA DA BOA VISTA', 'KM 8', 'DOURADOS', 'MS', '(67) 99911-2233', 1),
       (99704, 'FRIGORIFICO EXPEDICAO DEMONSTRACAO LTDA - FROTA', 'FROTA DEMO', '11.222.333/0005-05', '283344599', 'J',
        'RODOVIA MS-156 KM 13', 'S/N', 'DOURADOS', 'MS', '(67) 3411-2100', 1),
       (99705, 'MERCADO CUIABANO DE CARNES LTDA', 'MERCACARNE', '27.193.546/0001-62', '133445566', 'J',
        'AVENIDA FERNANDO CORREA', '1200', 'CUIABA', 'MT', '(65) 3322-1100', 1);
INSERT INTO korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT e, 1 FROM (VALUES (99701), (99702), (99703), (99704), (99705)) s(e);
INSERT INTO korva_ven.setup_entidade (id_setup_entidade, username) VALUES (99701, 'DEMO'), (99702, 'SUPERVISOR');
INSERT INTO korva_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (99701, 1), (99702, 1);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cep, inscricao_produtor,
                                         id_entidade, cpf_cnpj)
VALUES (99701, 'FAZENDA BOA VISTA', 'ESTRADA DA BOA VISTA', 'KM 8', '79804970', '283001122', 99703, '529.982.247-25');
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, uf, cidade, codigo_cidade)
VALUES (99701, 99701, 'FRIGORIFICO DEMONSTRACAO LTDA', '11222333000181', 'J', 'MS', 'DOURADOS', 5003702),
       (99702, 99702, 'DISTRIBUIDORA PAULISTA DE CARNES LTDA', '33845172000115', 'J', 'SP', 'SAO PAULO', 3550308),
       (99705, 99705, 'MERCADO CUIABANO DE CARNES LTDA', '27193546000162', 'J', 'MT', 'CUIABA', 5103403);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, ativo)
VALUES (99704, 99704, 'FRIGORIFICO EXPEDICAO DEMONSTRACAO LTDA - FROTA', 'FROTA DEMO', '11222333000505', 'J', 1);

-- Fleet, trip, ledger account and cost object of the freight titles.
INSERT INTO korva_fro.marca (codigo_marca, descricao) VALUES (99701, 'SCANIA'), (99702, 'VOLVO');
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, numero_placa, uf_placa,
                                   placa_carreta, codigo_marca, rntrc, ativo_inativo)
VALUES (99701, 'CAMINHAO SCANIA R450 FRIGORIFICO', 'RVA2E47', 'RVA2E47', 'MS', 'QAZ7B12', 99701, '045871236', 'A'),
       (99702, 'CAMINHAO VOLVO FH 460 BAU', 'HQW4C81', 'HQW4C81', 'MS', NULL, 99702, NULL, 'A');
INSERT INTO korva_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, data, placa_veiculo,
                                             codigo_motorista)
VALUES (99701, 1, date_trunc('day', korva.sysdate()), 'RVA2E47', 101);
INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (99701, 'DESPESAS COMERCIAIS', 'I');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (99701, 'FRETES SOBRE VENDAS', 99701, 1, 1), (99702, 'RECEITA DE FRETES', 99701, 1, 1);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (99701, 'EXPEDIÇÃO', 1);

-- Cargo natures and prices of company 1.
INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar, objeto_custo_pagar)
VALUES (99701, 'CARNE BOVINA RESFRIADA', 'A', 1, NULL), (99702, 'FARINHA DE CARNE E OSSO', 'A', 0, NULL),
       (99703, 'SEBO BOVINO', 'A', 1, 99701), (99704, 'COUROS SALGADOS', 'I', 0, NULL);
INSERT INTO korva_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete,
                                   valor_pedagio)
VALUES (99701, 1, 'DOURADOS - SAO PAULO', 1, 85.30, 42.50), (99702, 1, 'DOURADOS - SAO PAULO', 2, 120.00, 96.00),
       (99703, 1, 'DOURADOS - CUIABA', 3, 95.00, 61.20);

-- The plant's freight parameters: CT-e in homologation, its own numbering,
-- titles for outside payers.
UPDATE korva_ven.parametros
   SET fornecedor_frete = 99704, fornecedor_titulo_frete = 99704, utiliza_cte = 1, identificacao_ambiente_cte = 2,
       serie_cte = '1', controla_ctrc_empresa = 1, observacao_ctrc = 'TRANSPORTE DE CARGA PROPRIA.',
       icms_pago_tomador = 0, especie_nota_frete = 'NFS', serie_nota_frete = 'U', gerar_receber_frete_terceiro = 1,
       objeto_custo_receber_frete = 99701, especie_cobranca_frete = 1, empenho_frete = 99701,
       empenho_receber_de_frete = 99702, empenho_receber_fe_frete = 99702
 WHERE codigo_empresa = 1;

-- NF-e of the plant to carry, authorised, with valid access keys, and their
-- products' conservation.
INSERT INTO korva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (99701, 'RESFRIADO'), (99702, 'CONGELADO');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_tipo_conservacao)
VALUES (99701, '99701', 'PICANHA BOVINA RESFRIADA', 'KG', 99701), (99702, '99702', 'FIGADO BOVINO CONGELADO', 'KG', 99702);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, chave_acesso, tipo_documento,
                                   numero, numero_documento, serie, razao_social, data_emissao, valor_total,
                                   valor_produtos, base_icms, valor_icms, protocolo, data_autorizacao)
SELECT 99700 + k, 'A', 1, 1, chave, '1', numero, numero, '1', nome, date_trunc('day', korva.sysdate()) - interval '1 day',
       valor, valor, valor, round(valor * 0.12, 2), '150260000' || numero, korva.sysdate() - interval '1 day'
  FROM (VALUES (1, 4801, '50261211222333000181550010000048011100048010', 'DISTRIBUIDORA PAULISTA DE CARNES LTDA', 18420.00),
               (2, 4802, '50261211222333000181550010000048021100048026', 'MERCADO CUIABANO DE CARNES LTDA', 9875.40),
               (3, 4803, '50261211222333000181550010000048031100048031', 'DISTRIBUIDORA PAULISTA DE CARNES LTDA', 12330.00))
       AS t(k, numero, chave, nome, valor);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, situacao, numero_nota, nota_saida,
                                  serie, especie, codigo_cliente, data_emissao, total_produtos, valor_total, peso_liquido)
SELECT 99700 + k, 99700 + k, 1, 'G', numero, numero, '1', 'NFE', cliente, date_trunc('day', korva.sysdate()) - interval '1 day',
       valor, valor, peso
  FROM (VALUES (1, 4801, 99702, 18420.00, 1250), (2, 4802, 99705, 9875.40, 640), (3, 4803, 99702, 12330.00, 980))
       AS t(k, numero, cliente, valor, peso);
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso, valor_unitario, valor_total)
VALUES (99701, 99701, 99701, 1250, 1250, 14.736, 18420.00), (99702, 99702, 99702, 640, 640, 15.43, 9875.40),
       (99703, 99703, 99701, 980, 980, 12.58, 12330.00);

UPDATE korva_rh.funcionario SET cnh = '04512378960' WHERE codigo_funcionario = 101;

-- The bills, dated today so that the list shows them as it opens; the
-- freight value (sub) as the screen rounds weight times rate, the half to
-- the even neighbour (1,250 kg at 85.30 makes 106.62).
INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
  situacao, liberado, situacao_cte, tipo_conhecimento, tipo_servico, tipo_frete, tipo_preco, quempaga, tipo_viagem,
  id_entidade_remetente, id_entidade_destinatario, propriedade_rural_remetente, propriedade_rural_destinatario,
  endereco_destinatario, cidade_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga,
  qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, transportadora, codigo_veiculo, marca_veiculo,
  placa, uf_placa, placa_carreta, id_cidade_placa, codigo_motorista, id_preco_frete, peso_frete, valor_subtotal,
  valor_pedagio, base_calculo, aliquota, valor_icms, situacao_tributacao_icms, valor_total, codigo_natureza_operacao,
  codigo_frete, nota_propria, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada,
  emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada, numero_rntrc, observacao, usuario_inclusao)
SELECT 99700 + k, 1, k, 'U', date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()),
       situacao, liberado, cte, 'N', 0, 'P', 1, quem, 'I',
       99701, dest, 0, 0, endereco, cidade, uf, 5003702, entrega, 99701,
       volumes, 'CAIXAS', peso, fatura, 1, 1, 99701, 'SCANIA',
       'RVA2E47', 'MS', 'QAZ7B12', 5003702, 101, 99701, peso, sub,
       42.50, sub + 42.50, 12, round((sub + 42.50) * 0.12, 4), '00',
       sub + 42.50, cfop,
       0, 1, nota, numero, '1', date_trunc('day', korva.sysdate()) - interval '1 day', fatura, '55', '045871236',
       NULL, 'DEMO'
  FROM (VALUES (1, 'P', 0, 'D', 0, 99702, 'AVENIDA DO ESTADO 4100', 'SAO PAULO', 'SP', 3550308, 1250, 18420.00, 62, 6353, 99701, 4801, 106.62),
               (2, 'P', 0, 'D', 1, 99705, 'AVENIDA FERNANDO CORREA 1200', 'CUIABA', 'MT', 5103403, 640, 9875.40, 32, 6353, 99702, 4802, 54.59),
               (3, 'I', 0, 'D', 1, 99702, 'AVENIDA DO ESTADO 4100', 'SAO PAULO', 'SP', 3550308, 980, 12330.00, 49, 6353, 99703, 4803, 83.59),
               (4, 'C', 0, 'D', 1, 99702, 'AVENIDA DO ESTADO 4100', 'SAO PAULO', 'SP', 3550308, 500, 6200.00, 25, 6353, NULL, NULL, 42.65),
               (5, 'P', 1, 'D', 1, 99705, 'AVENIDA FERNANDO CORREA 1200', 'CUIABA', 'MT', 5103403, 720, 8800.00, 36, 6353, NULL, NULL, 61.42),
               (6, 'P', 1, 'A', 1, 99702, 'AVENIDA DO ESTADO 4100', 'SAO PAULO', 'SP', 3550308, 1100, 15100.00, 55, 6353, NULL, NULL, 93.83))
       AS t(k, situacao, liberado, cte, quem, dest, endereco, cidade, uf, entrega, peso, fatura, volumes, cfop, nota, numero,
             sub);
UPDATE korva_pec.frete_ctrc SET usuario_cancelamento = 'DEMO', data_cancelamento = korva.sysdate()
 WHERE id_frete_ctrc = 99704;
INSERT INTO korva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria,
  sequencial_nota_saida, numero_documento, serie, data_emissao, codigo_natureza_operacao, base_calculo_icms,
  valor_icms, valor_produtos, valor_total_nf, chave_acesso_nfe)
VALUES (99701, 99703, '55', 1, 99703, 4803, '1', date_trunc('day', korva.sysdate()) - interval '1 day', 6101,
        12330.00, 1479.60, 12330.00, 12330.00, NULL),
       (99702, 99705, '55', 0, NULL, 3307, '1', date_trunc('day', korva.sysdate()) - interval '2 days', 6101,
        8800.00, 1056.00, 8800.00, 8800.00, '52261211222333000262550010000033071100033071'),
       (99703, 99706, '1A', 0, NULL, 1187, 'D1', date_trunc('day', korva.sysdate()) - interval '2 days', 6101,
        15100.00, 1812.00, 15100.00, 15100.00, NULL),
       (99704, 99701, '55', 1, 99701, 4801, '1', date_trunc('day', korva.sysdate()) - interval '1 day', 6101,
        18420.00, 2210.40, 18420.00, 18420.00, NULL),
       (99705, 99702, '55', 1, 99702, 4802, '1', date_trunc('day', korva.sysdate()) - interval '1 day', 6101,
        9875.40, 1185.05, 9875.40, 9875.40, NULL);
-- The demo's other invoices and titles were keyed by hand: the freight
-- documents draw their keys past them.
DO $$
BEGIN
  PERFORM setval('korva_pec.sq_frete_ctrc', 99800);
  PERFORM setval('korva_pec.sq_frete_ctrc_nota', 99800);
  PERFORM setval('korva_fin.sq_titulo_receber',
                 greatest(nextval('korva_fin.sq_titulo_receber'),
                          (SELECT max(sequencial_titulo_receber) + 1 FROM korva_fin.titulo_receber))::bigint);
  PERFORM setval('korva_mat.sq_nota_saida',
                 greatest(nextval('korva_mat.sq_nota_saida'),
                          (SELECT max(sequencial_nota_saida) + 1 FROM korva_mat.nota_saida))::bigint);
  PERFORM setval('korva_fin.sq_titulo_pagar',
                 greatest(nextval('korva_fin.sq_titulo_pagar'),
                          (SELECT max(sequencial_titulo_pagar) + 1 FROM korva_fin.titulo_pagar))::bigint);
END;
$$;
