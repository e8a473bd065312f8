-- The agribusiness company's invoiced load list 1075: two printed invoices
-- of herbicide in boxes of five litres, sold for soy to a farm, so that
-- "&Receituário" of its invoiced documents issues and prints prescriptions
-- (the agronomist Ana Agrônoma holds the open registration) and
-- "&Ordem Entrega" shows its delivery order; a third invoice is cancelled.
UPDATE korva_fis.empresa
   SET endereco = 'Av. Presidente Vargas', numero = '1500', bairro = 'Centro', cidade = 'Rio Verde', uf = 'GO',
       fone = '(64) 3622-1000', fax = '(64) 3622-1001', inscricao_estadual = '10.123.456-7', cgc = '11.222.333/0002-62'
 WHERE codigo_empresa = 2;
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('L', 'LITRO'), ('CX', 'CAIXA'), ('HA', 'HECTARE')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, codigo_unidade_medida) VALUES (7501, 'L'), (7502, 'L');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
                               quantidade_caixa, metodo_conversao_unidade, embalagem)
VALUES (7501, '7501', 'GLIFOSATO 480 SL', 7501, 'L', 1, 'M', 'Litro'),
       (7502, '7502', 'GLIFOSATO 480 SL CX 5L', 7501, 'CX', 5, 'M', 'Caixa com 5 litros'),
       (7503, '7503', 'ADUBO FOLIAR', 7502, 'L', 1, 'M', 'Litro');
INSERT INTO korva_agr.cultura (id_cultura, descricao) VALUES (1, 'SOJA'), (2, 'MILHO');
INSERT INTO korva_agr.praga (id_praga, nome_vulgar) VALUES (1, 'BUVA'), (2, 'CAPIM-AMARGOSO');
INSERT INTO korva_agr.forma_aplicacao (id_forma_aplicacao, descricao) VALUES (1, 'TERRESTRE'), (2, 'AÉREA');
INSERT INTO korva_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, id_forma_aplicacao, dose,
                                   codigo_unidade_dose, codigo_unidade_area, numero_aplicacao, formulacao,
                                   concentracao, epoca_aplicacao, intervalo_seguranca, manejo, recomendacao)
VALUES (1, 7501, 1, 1, 1, 3, 'L', 'HA', 1, 'CONCENTRADO SOLÚVEL', '480 g/L', 'PRÉ-PLANTIO (DESSECAÇÃO)',
        'NÃO DETERMINADO',
        E'Aplicar sobre plantas daninhas em pleno desenvolvimento vegetativo.\n'
        'Evitar a deriva: não aplicar com ventos acima de 10 km/h.\n'
        'Utilizar bicos de jato plano e volume de calda de 100 a 200 L/ha.\n'
        'Não aplicar com previsão de chuva nas 6 horas seguintes.',
        E'Utilizar equipamento de proteção individual durante o preparo e a aplicação.\n'
        'Lavar o equipamento após o uso; não contaminar cursos de água.\n'
        'Fazer a tríplice lavagem das embalagens vazias e devolvê-las ao posto de recebimento.\n'
        'Em caso de intoxicação procurar o médico levando a embalagem, o rótulo ou a bula.');
INSERT INTO korva_agr.agronomo (id_agronomo, nome, cpf, crea, visto, endereco, bairro, cidade, uf)
VALUES (1, 'Ana Agrônoma', '123.456.789-09', 'CREA-GO 5555/D', 'V-77', 'Rua das Sementes, 10', 'Centro', 'Rio Verde', 'GO');
INSERT INTO korva_agr.agronomo_art (id_agronomo_art, id_agronomo, numero, encerrado) VALUES (1, 1, 1020304050, 0);
INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, complemento)
VALUES (1, 'Fazenda Boa Vista', 'Rodovia GO-174, km 12', 'Rio Verde', '75900-000', 'GO',
        'Saída pela GO-174, entrar na porteira azul após a ponte');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, cidade, uf, cgc,
                               inscricao_estadual, fone)
VALUES (21, 'José da Lavoura', 'Sítio do José', 'Rua do Comércio', '45', 'Rio Verde', 'GO', '123.456.789-09',
        'ISENTO', '(64) 99999-0000');

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  r    integer := 1075;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, sequencial_transportadora, codigo_motorista, nome_motorista)
  VALUES (r, 2, hoje + interval '8 hours', hoje, 'A', 'GOI4A56', 'GO', 2, 101, 'João da Silva');
  FOR i IN 1..3 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total)
    VALUES (7500 + i, 2, 27500 + i, r, CASE WHEN i = 3 THEN 'C' ELSE 'F' END, 1, 1, 21, hoje - interval '1 day', 900 * i);
    -- The base products ordered for their cultures; the boxes are what is invoiced.
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, id_cultura, expedido, valor_unitario)
    VALUES (7500 + 10 * i, 7500 + i, 7501, 4 * i, 4 * i, 1, 1, (900 * i - 450) / (4.0 * i)),
           (7501 + 10 * i, 7500 + i, 7503, 10, 10, NULL, 1, 45);
    INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote,
                                            quantidade, peso, distribuido)
    VALUES (7500 + 10 * i, 7500 + 10 * i, 7502, 'GL-2611-' || i, 4 * i, 20 * i, 0);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa)
    VALUES (7500 + i, 'A', 1, 2);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, origem, situacao, numero_nota, nota_saida, serie, especie,
                                      codigo_modelo_documento, codigo_cliente, sequencial_categoria_pedido,
                                      sequencial_transportadora, id_propriedade_rural, data_emissao, data_saida,
                                      valor_total, total_produtos)
    VALUES (7500 + i, 7500 + i, 2, 7500 + i, r, 'A', CASE WHEN i = 3 THEN 'C' ELSE 'I' END, 3300 + i, 3300 + i, '1',
            'NFe', 55, 21, 1, 2, 1, hoje, hoje, 900 * i, 900 * i);
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                              sequencial_item_pedido, sequencial_produto, quantidade,
                                              codigo_unidade_medida, valor_unitario, valor_total)
    VALUES (7500 + 10 * i, 7500 + i, 7500 + 10 * i, 7502, i, 'CX', 450, 450 * i),
           (7501 + 10 * i, 7500 + i, 7501 + 10 * i, 7503, 10, 'L', 45, 450);
  END LOOP;
END $$;
